// The reference peer for the save files: the 22 record classes declared field for field as the
// files hold them, written and read with .NET's BinaryFormatter under Mono.
//
//   mono RelicRoad.exe write     lines "Class<TAB>file<TAB>name=value…" on stdin: serialize each
//   mono RelicRoad.exe read      lines "file" on stdin: deserialize each, print "Class<TAB>name=value…"
//   mono RelicRoad.exe graph F   write a stream with nested objects, arrays, shared references and nulls
//   mono RelicRoad.exe bench     time serializing SaveData and SaveWeapon to memory
//   mono RelicRoad.exe side-by-side DIR ROUNDS
//                                for bench/side-by-side: reads the records from DIR/ours/*.dat (our
//                                files, one of each record class), writes them as a game would to DIR/dotnet/ (under the
//                                library name of a game's assembly), and prints one line a figure
//                                and round: "encode|decode-ours|decode-dotnet CLASS NANOSECONDS"
//
// Values travel as exact bits: bool 0/1, int decimal, float and double as hexadecimal IEEE bits,
// string "-" for null or "s" followed by the hexadecimal UTF-8 bytes.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class SaveData {
    public double currentEssence;
    public double currentGold;
    public double currentRelic;
    public int relicGoblinScore;
    public int goldScore;
    public int relicScore;
    public int essScore;
    public bool ratingRewardCollected;
    public bool facebookRewardCollected;
    public bool instagramRewardCollected;
}

[Serializable]
public class SaveWeapon {
    public bool Sword1, Sword2, Sword3, Sword4, Sword5, Sword6, Sword7, Sword8, Sword9;
    public bool Sword10, Sword11, Sword12, Sword13, Sword14, Sword15, Sword16, Sword17, Sword18;
    public bool Spear1, Spear2, Spear3, Spear4, Spear5, Spear6, Spear7, Spear8, Spear9;
    public bool Spear10, Spear11, Spear12, Spear13, Spear14, Spear15, Spear16, Spear17, Spear18;
    public bool Hammer1, Hammer2, Hammer3, Hammer4, Hammer5, Hammer6, Hammer7, Hammer8, Hammer9;
    public bool Hammer10, Hammer11, Hammer12, Hammer13, Hammer14, Hammer15, Hammer16, Hammer17, Hammer18;
    public bool Mace1, Mace2, Mace3, Mace4, Mace5, Mace6, Mace7, Mace8, Mace9;
    public bool Mace10, Mace11, Mace12, Mace13, Mace14, Mace15, Mace16, Mace17, Mace18;
    public bool Axe1, Axe2, Axe3, Axe4, Axe5, Axe6, Axe7, Axe8, Axe9;
    public bool Axe10, Axe11, Axe12, Axe13, Axe14, Axe15, Axe16, Axe17, Axe18;
    public int weaponScore;
}

[Serializable]
public class SaveEquippedWeapon {
    public bool Sword1Equipped, Sword2Equipped, Sword3Equipped, Sword4Equipped, Sword5Equipped, Sword6Equipped;
    public bool Sword7Equipped, Sword8Equipped, Sword9Equipped, Sword10Equipped, Sword11Equipped, Sword12Equipped;
    public bool Sword13Equipped, Sword14Equipped, Sword15Equipped, Sword16Equipped, Sword17Equipped, Sword18Equipped;
    public bool Spear1Equipped, Spear2Equipped, Spear3Equipped, Spear4Equipped, Spear5Equipped, Spear6Equipped;
    public bool Spear7Equipped, Spear8Equipped, Spear9Equipped, Spear10Equipped, Spear11Equipped, Spear12Equipped;
    public bool Spear13Equipped, Spear14Equipped, Spear15Equipped, Spear16Equipped, Spear17Equipped, Spear18Equipped;
    public bool Hammer1Equipped, Hammer2Equipped, Hammer3Equipped, Hammer4Equipped, Hammer5Equipped, Hammer6Equipped;
    public bool Hammer7Equipped, Hammer8Equipped, Hammer9Equipped, Hammer10Equipped, Hammer11Equipped, Hammer12Equipped;
    public bool Hammer13Equipped, Hammer14Equipped, Hammer15Equipped, Hammer16Equipped, Hammer17Equipped, Hammer18Equipped;
    public bool Mace1Equipped, Mace2Equipped, Mace3Equipped, Mace4Equipped, Mace5Equipped, Mace6Equipped;
    public bool Mace7Equipped, Mace8Equipped, Mace9Equipped, Mace10Equipped, Mace11Equipped, Mace12Equipped;
    public bool Mace13Equipped, Mace14Equipped, Mace15Equipped, Mace16Equipped, Mace17Equipped, Mace18Equipped;
    public bool Axe1Equipped, Axe2Equipped, Axe3Equipped, Axe4Equipped, Axe5Equipped, Axe6Equipped;
    public bool Axe7Equipped, Axe8Equipped, Axe9Equipped, Axe10Equipped, Axe11Equipped, Axe12Equipped;
    public bool Axe13Equipped, Axe14Equipped, Axe15Equipped, Axe16Equipped, Axe17Equipped, Axe18Equipped;
}

[Serializable]
public class SaveUpgrades {
    public double mobupgradeValue;
    public double mob2upgradeValue;
    public double mob3upgradeValue;
    public double mob4upgradeValue;
    public double mob5upgradeValue;
    public float mobupgradePercentage;
    public float mob2upgradePercentage;
    public float mob3upgradePercentage;
    public float mob4upgradePercentage;
    public float mob5upgradePercentage;
    public float mobdmgIncreasePercentage;
    public float mob2dmgIncreasePercentage;
    public float mob3dmgIncreasePercentage;
    public float mob4dmgIncreasePercentage;
    public float mob5dmgIncreasePercentage;
    public int upgradeScore;
}

[Serializable]
public class SaveMobDmg {
    public float mobDmg, weaponDmg, totalDmg;
    public bool outfit1Equipped, outfit2Equipped, outfit3Equipped;
    public bool playthroughCompleted;
    public bool weap1Eq, weap2Eq, weap3Eq, weap4Eq, weap5Eq, weap6Eq, weap7Eq, weap8Eq, weap9Eq;
    public bool weap10Eq, weap11Eq, weap12Eq, weap13Eq, weap14Eq, weap15Eq, weap16Eq, weap17Eq, weap18Eq;
    public bool outfit4Equipped;
}

[Serializable]
public class SaveMob2Dmg {
    public float mobDmg, weaponDmg, totalDmg;
    public bool outfit1Equipped, outfit2Equipped, outfit3Equipped;
    public bool weap1Eq, weap2Eq, weap3Eq, weap4Eq, weap5Eq, weap6Eq, weap7Eq, weap8Eq, weap9Eq;
    public bool weap10Eq, weap11Eq, weap12Eq, weap13Eq, weap14Eq, weap15Eq, weap16Eq, weap17Eq, weap18Eq;
}

[Serializable]
public class SaveMob3NewDmg {
    public float mobDmg, weaponDmg, totalDmg;
    public bool outfit1Equipped, outfit2Equipped, outfit3Equipped;
    public bool weap1Eq, weap2Eq, weap3Eq, weap4Eq, weap5Eq, weap6Eq, weap7Eq, weap8Eq, weap9Eq;
    public bool weap10Eq, weap11Eq, weap12Eq, weap13Eq, weap14Eq, weap15Eq, weap16Eq, weap17Eq, weap18Eq;
}

[Serializable]
public class SaveMob4Dmg {
    public float mobDmg, weaponDmg, totalDmg;
    public bool outfit1Equipped, outfit2Equipped, outfit3Equipped;
    public bool weap1Eq, weap2Eq, weap3Eq, weap4Eq, weap5Eq, weap6Eq, weap7Eq, weap8Eq, weap9Eq;
    public bool weap10Eq, weap11Eq, weap12Eq, weap13Eq, weap14Eq, weap15Eq, weap16Eq, weap17Eq, weap18Eq;
}

[Serializable]
public class SaveMob5Dmg {
    public float mobDmg, weaponDmg, totalDMG;
    public bool outfit1Equipped, outfit2Equipped, outfit3Equipped;
    public bool weap1Eq, weap2Eq, weap3Eq, weap4Eq, weap5Eq, weap6Eq, weap7Eq, weap8Eq, weap9Eq;
    public bool weap10Eq, weap11Eq, weap12Eq, weap13Eq, weap14Eq, weap15Eq, weap16Eq, weap17Eq, weap18Eq;
}

[Serializable]
public class SaveKillCount {
    public int killCount, killCountScore, tapScore;
    public bool ach1_1Earned, ach1_2Earned, ach1_3Earned, ach1_4Earned, ach1_5Earned, ach1_6Earned, ach1_7Earned;
}

[Serializable]
public class SaveAncientDeviceLevels {
    public int hasteLevel, slayingLevel, staminaLevel, braveryLevel, frailtyLevel, precisionLevel, relicUpgradeScore;
    public int fortuneUpgradeValue, slayingUpgradeValue, staminaUpgradeValue, braveryUpgradeValue, frailtyUpgradeValue, precisionUpgradeValue;
}

[Serializable]
public class SaveStageCounts {
    public int stageNum, highestStage;
}

[Serializable]
public class SaveUnlockedVendors {
    public bool prisoner1Rescued, prisoner2Rescued, prisoner3Rescued, prisoner4Rescued;
}

[Serializable]
public class SaveScene {
    public string sceneName;
    public int waveScore;
    public int mob1Score;
    public int mob2Score;
    public int mob3Score;
    public int mob4Score;
    public int mob5Score;
    public int RTTScore;
    public int BOMScore;
    public bool huntingModeUnlocked;
    public bool huntingMode1Active;
    public bool huntingMode2Active;
    public bool huntingMode3Active;
    public bool huntingMode4Active;
    public bool huntingMode5Active;
    public bool WTLPlay;
    public float BOMTimer;
}

[Serializable]
public class SaveAcheivements {
    public int bossKillCount;
    public bool Ach1_1Collected, ach1_2Collected, ach1_3Collected, ach1_4Collected, ach1_5Collected, ach1_6Collected, ach1_7Collected;
    public bool ach2_1Collected, ach2_2Collected, ach2_3Collected, ach2_4Collected, ach2_5Collected, ach2_6Collected, ach2_7Collected;
    public bool ach3_1Collected, ach3_2Collected, ach3_3Collected, ach3_4Collected, ach3_5Collected, ach3_6Collected, ach3_7Collected;
    public bool ach4_1Collected, ach4_2Collected, ach4_3Collected, ach5_1Collected, ach5_2Collected, ach5_3Collected, ach5_4Collected;
    public bool ach5_5Collected, ach5_6Collected, ach5_7Collected, ach6_1Collected, ach6_2Collected, ach6_3Collected, ach6_4Collected;
    public bool ach6_5Collected, ach6_6Collected, ach6_7Collected, ach7_1Collected, ach7_2Collected, ach7_3Collected, ach7_4Collected;
    public bool ach7_5Collected, ach7_6Collected, ach7_7Collected, ach8_1Collected, ach8_2Collected, ach8_3Collected, ach8_4Collected;
    public bool ach8_5Collected, ach8_6Collected, ach8_7Collected, ach9_1Collected, ach9_2Collected, ach9_3Collected, ach9_4Collected;
    public bool ach9_5Collected, ach9_6Collected, ach9_7Collected;
    public int ach1Level, ach2Level, ach3Level, ach4Level, ach5Level, ach6Level, ach7Level, ach8Level, ach9Level;
}

[Serializable]
public class SaveArmorer {
    public bool mob1Outfit1Owned, mob1Outfit2Owned, mob1Outfit3Owned;
    public bool mob2Outfit1Owned, mob2Outfit2Owned, mob2Outfit3Owned;
    public bool mob3Outfit1Owned, mob3Outfit2Owned, mob3Outfit3Owned;
    public bool mob4Outfit1Owned, mob4Outfit2Owned, mob4Outfit3Owned;
    public bool mob5Outfit1Owned, mob5Outfit2Owned, mob5Outfit3Owned;
}

[Serializable]
public class SaveLeaders {
    public bool mob1Buff, mob2Buff, mob3Buff, mob4Buff, mob5Buff;
    public bool leaderSaved;
}

[Serializable]
public class SaveSeasonal {
    public int enemyCount;
    public int bossCount;
    public int relicGobCount;
    public bool enemyRewardCollected;
    public bool bossRewardCollected;
    public bool relicGobRewardCollected;
    public bool finalRewardCollected;
}

[Serializable]
public class SaveRescuedVendors {
    public bool prisonerSaved;
}

[Serializable]
public class SaveRescuedVendors2 {
    public bool prisoner2Saved;
}

[Serializable]
public class SaveRescuedVendors3 {
    public bool prisoner3Saved;
}

[Serializable]
public class SaveRescuedVendors4 {
    public bool prisoner4Saved;
}

[Serializable]
public class GraphLeaf {
    public int x;
    public string label;
}

[Serializable]
public class GraphRoot {
    public GraphLeaf first, second; // the same object twice
    public int[] numbers;
    public object boxed;
    public string[] words;
    public GraphLeaf[] leaves;
    public object[] empties;
    public long big;
    public char letter;
    public decimal money;
    public int[,] grid;
}

// Writing, every class names the game's library, whatever this program's file happens to be called;
// reading, whatever library a stream names, its classes are ours of the same name.
sealed class RelicRoadBinder : SerializationBinder {
    public const string Library = "RelicRoad, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    readonly string library;
    public RelicRoadBinder() : this(Library) {}
    public RelicRoadBinder(string libraryName) { library = libraryName; }
    public override void BindToName(Type type, out string assemblyName, out string typeName) {
        assemblyName = type.Assembly == typeof(RelicRoadBinder).Assembly ? library : null;
        typeName = null;
    }
    public override Type BindToType(string assemblyName, string typeName) {
        return typeof(RelicRoadBinder).Assembly.GetType(typeName);
    }
}

public static class RelicRoadPeer {
    static string Hex(byte[] b) {
        var sb = new StringBuilder();
        foreach (var x in b) sb.Append(x.ToString("x2"));
        return sb.ToString();
    }

    static byte[] Unhex(string s) {
        var b = new byte[s.Length / 2];
        for (int i = 0; i < b.Length; ++i) b[i] = Convert.ToByte(s.Substring(2 * i, 2), 16);
        return b;
    }

    static object Parse(Type t, string v) {
        if (t == typeof(bool)) return v == "1";
        if (t == typeof(int)) return int.Parse(v);
        if (t == typeof(float)) return BitConverter.ToSingle(BitConverter.GetBytes(Convert.ToUInt32(v, 16)), 0);
        if (t == typeof(double)) return BitConverter.Int64BitsToDouble(Convert.ToInt64(v, 16));
        if (t == typeof(string)) return v == "-" ? null : Encoding.UTF8.GetString(Unhex(v.Substring(1)));
        throw new ArgumentException("no member type " + t);
    }

    static string Format(object o) {
        if (o is bool) return (bool)o ? "1" : "0";
        if (o is int) return ((int)o).ToString();
        if (o is float) return BitConverter.ToUInt32(BitConverter.GetBytes((float)o), 0).ToString("x8");
        if (o is double) return BitConverter.DoubleToInt64Bits((double)o).ToString("x16");
        if (o == null) return "-";
        if (o is string) return "s" + Hex(Encoding.UTF8.GetBytes((string)o));
        throw new ArgumentException("no member type " + o.GetType());
    }

    static FieldInfo[] Fields(Type t) {
        return t.GetFields(BindingFlags.Public | BindingFlags.Instance);
    }

    static int Write() {
        var bf = new BinaryFormatter();
        bf.Binder = new RelicRoadBinder();
        string line;
        while ((line = Console.In.ReadLine()) != null) {
            if (line.Length == 0) continue;
            var parts = line.Split('\t');
            var type = typeof(RelicRoadPeer).Assembly.GetType(parts[0]);
            var record = Activator.CreateInstance(type);
            for (int i = 2; i < parts.Length; ++i) {
                int eq = parts[i].IndexOf('=');
                var f = type.GetField(parts[i].Substring(0, eq));
                f.SetValue(record, Parse(f.FieldType, parts[i].Substring(eq + 1)));
            }
            using (var fs = File.Create(parts[1])) bf.Serialize(fs, record);
        }
        return 0;
    }

    static int Read() {
        var bf = new BinaryFormatter();
        bf.Binder = new RelicRoadBinder();
        string line;
        while ((line = Console.In.ReadLine()) != null) {
            if (line.Length == 0) continue;
            object record;
            try {
                using (var fs = File.OpenRead(line)) record = bf.Deserialize(fs);
            } catch (Exception e) {
                Console.WriteLine("error\t" + e.GetType().Name);
                continue;
            }
            var sb = new StringBuilder(record.GetType().Name);
            foreach (var f in Fields(record.GetType())) sb.Append('\t').Append(f.Name).Append('=').Append(Format(f.GetValue(record)));
            Console.WriteLine(sb.ToString());
        }
        return 0;
    }

    static int Graph(string file) {
        var leaf = new GraphLeaf { x = 5, label = "leaf" };
        var root = new GraphRoot {
            first = leaf, second = leaf, numbers = new int[] { 1, -2, 3 }, boxed = 3.5f,
            words = new string[] { "q", null, null, "leaf" }, leaves = new GraphLeaf[] { leaf, null, new GraphLeaf { x = 7 } },
            empties = new object[300], big = -9000000000L, letter = 'é', money = 12.5m, grid = new int[2, 3] { { 1, 2, 3 }, { 4, 5, 6 } }
        };
        using (var fs = File.Create(file)) new BinaryFormatter { Binder = new RelicRoadBinder() }.Serialize(fs, root);
        return 0;
    }

    static int Bench() {
        var data = new SaveData { currentGold = 123456.5, currentEssence = 42, relicScore = 7 };
        var weapons = new SaveWeapon { Sword1 = true, Axe18 = true, weaponScore = 2 };
        var binder = new RelicRoadBinder();
        foreach (var pair in new object[] { data, weapons }) {
            var bf = new BinaryFormatter { Binder = binder };
            var ms = new MemoryStream();
            for (int i = 0; i < 2000; ++i) { ms.SetLength(0); bf.Serialize(ms, pair); }
            const int n = 20000;
            var sw = Stopwatch.StartNew();
            // A fresh serializer per save, as the game's store makes one for every save.
            for (int i = 0; i < n; ++i) { ms.SetLength(0); new BinaryFormatter { Binder = binder }.Serialize(ms, pair); }
            sw.Stop();
            Console.WriteLine("{0}\t{1:F0} ns\t{2} bytes", pair.GetType().Name, sw.Elapsed.TotalMilliseconds * 1e6 / n, ms.Length);
        }
        return 0;
    }

    // Mean nanoseconds of one call, over enough calls to take about a fifth of a second.
    static double Time(Action a) {
        for (int i = 0; i < 200; ++i) a();
        int n = 200;
        for (;;) {
            var sw = Stopwatch.StartNew();
            for (int i = 0; i < n; ++i) a();
            sw.Stop();
            if (sw.Elapsed.TotalMilliseconds > 200 || n >= 1 << 22) return sw.Elapsed.TotalMilliseconds * 1e6 / n;
            n *= 4;
        }
    }

    static int SideBySide(string dir, int rounds) {
        var binder = new RelicRoadBinder();
        // A game's own assembly, as the files of a shipped game name it.
        var gameBinder = new RelicRoadBinder("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
        // Every record class, one file each.
        var files = Directory.GetFiles(Path.Combine(dir, "ours"), "*.dat");
        Array.Sort(files, StringComparer.Ordinal);
        for (int f = 0; f < files.Length; ++f) files[f] = Path.GetFileName(files[f]);
        Directory.CreateDirectory(Path.Combine(dir, "dotnet"));
        var ours = new byte[files.Length][];
        var dotnet = new byte[files.Length][];
        var records = new object[files.Length];
        for (int f = 0; f < files.Length; ++f) {
            ours[f] = File.ReadAllBytes(Path.Combine(dir, "ours", files[f]));
            records[f] = new BinaryFormatter { Binder = binder }.Deserialize(new MemoryStream(ours[f]));
            var ms = new MemoryStream();
            new BinaryFormatter { Binder = gameBinder }.Serialize(ms, records[f]);
            dotnet[f] = ms.ToArray();
            File.WriteAllBytes(Path.Combine(dir, "dotnet", files[f]), dotnet[f]);
        }
        for (int r = 0; r < rounds; ++r) {
            for (int f = 0; f < files.Length; ++f) {
                string name = records[f].GetType().Name;
                var record = records[f];
                var o = ours[f];
                var d = dotnet[f];
                var ms = new MemoryStream();
                // A fresh serializer per save and per load, as a game's store makes one each time.
                Console.WriteLine("encode {0} {1:F1}", name,
                    Time(() => { ms.SetLength(0); new BinaryFormatter { Binder = binder }.Serialize(ms, record); }));
                Console.WriteLine("decode-ours {0} {1:F1}", name,
                    Time(() => new BinaryFormatter { Binder = binder }.Deserialize(new MemoryStream(o))));
                Console.WriteLine("decode-dotnet {0} {1:F1}", name,
                    Time(() => new BinaryFormatter { Binder = gameBinder }.Deserialize(new MemoryStream(d))));
            }
        }
        return 0;
    }

    public static int Main(string[] args) {
        if (args.Length == 3 && args[0] == "side-by-side") return SideBySide(args[1], int.Parse(args[2]));
        if (args.Length == 1 && args[0] == "write") return Write();
        if (args.Length == 1 && args[0] == "read") return Read();
        if (args.Length == 2 && args[0] == "graph") return Graph(args[1]);
        if (args.Length == 1 && args[0] == "bench") return Bench();
        Console.Error.WriteLine("usage: RelicRoad.exe write|read|graph FILE|bench|side-by-side DIR ROUNDS");
        return 2;
    }
}
