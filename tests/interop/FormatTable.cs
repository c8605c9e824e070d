// Prints how the runtime writes numbers, one line per value and format, for the formatting test to
// compare against: kind, the value's bits in hexadecimal, the format, the text.
//   d / f  a double / a float with a custom format ("" is the default text)
//   t      two floats through "{0:0}:{1:00}" (the second value's bits follow the first's, after a comma)
//   a      a balance shortened as the currency labels show it ("<none>" when the label keeps its text)
//   g      a floating combat number shortened the same way, in single precision
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using System.Threading;

class FormatTable {
    static readonly string[] Formats = { "", "#0", "#0.0", "#0.00", "0", "00", "#", "#0.##", "#.0", "000.000",
                                         "0.00000000000000000000" };
    static readonly CultureInfo Inv = CultureInfo.InvariantCulture;
    static readonly StringBuilder Out = new StringBuilder();

    static string Bits(double d) { return BitConverter.DoubleToInt64Bits(d).ToString("X16"); }
    static string Bits(float f) { return BitConverter.ToInt32(BitConverter.GetBytes(f), 0).ToString("X8"); }

    static void Line(string kind, string bits, string format, string text) {
        Out.Append(kind).Append('\t').Append(bits).Append('\t').Append(format).Append('\t').Append(text).Append('\n');
    }

    static string Amount(double v) {
        if (v < 10000) return v.ToString("#0", Inv);
        if (v < 1000000) return (v / 1000).ToString("#0.0", Inv) + "K";
        if (v < 1000000000) return (v / 1000000).ToString("#0.0", Inv) + "M";
        if (v < 999999995904) return (v / 1000000000).ToString("#0.0", Inv) + "T";
        return "<none>";
    }

    static string Damage(float v) {
        if (v < 1000f) return v.ToString("#0", Inv);
        if (v < 1000000f) return (v / 1000f).ToString("#0.00", Inv) + "K";
        if (v < 1000000000f) return (v / 1000000f).ToString("#0.00", Inv) + "M";
        if (v < 999999995904f) return (v / 1000000000f).ToString("#0.00", Inv) + "T";
        return "<none>";
    }

    static void Main() {
        Thread.CurrentThread.CurrentCulture = Inv;
        var rnd = new Random(20240611);
        var doubles = new List<double> {
            0.0, -0.0, 0.5, 1.5, 2.5, 3.5, -0.5, -1.5, -2.5, 0.4, -0.4, 0.05, -0.05, 0.0049, -0.0049, 0.005, 0.015,
            0.025, 1.005, 1.015, 1.025, 12.345, 1.45, 99.995, 999.95, 9999.4, 9999.5, 9999.95, 10000, 10000.5, 12345,
            12350, 99999.5, 999999, 999999.5, 1000000, 2500000, 999999999, 1000000000, 7300000000, 999999995903,
            999999995904, 1e12, 1.0 / 3, 2.0 / 3, 0.1, 0.2, 0.3, 0.7, 1e-4, 1e-5, 1.5e-5, 123456789012345.0,
            123456789012344.5, 123456789012345.5, 1234567890123456.0, 1e15, 1e16, 1e20, 1.2345678901234567e25,
            double.Epsilon, double.MaxValue, double.MinValue, 1e-300, double.NaN, double.PositiveInfinity,
            double.NegativeInfinity, 4503599627370495.5, 9007199254740993.0, 0.1 + 0.2
        };
        for (int n = -6; n <= 24; ++n) doubles.Add(n + 0.5);
        for (int i = 0; i < 60; ++i) {
            // Ties in the shown decimals: x.x5 and x.xx5 with a few integer digits.
            int whole = rnd.Next(0, 100000);
            doubles.Add(whole + rnd.Next(0, 10) / 10.0 + 0.05);
            doubles.Add(-(whole + rnd.Next(0, 100) / 100.0 + 0.005));
        }
        for (int i = 0; i < 60; ++i) {
            // Ties at the sixteenth significant digit: where the cut to fifteen digits decides.
            var s = new StringBuilder();
            s.Append(rnd.Next(1, 10));
            for (int k = 0; k < 14; ++k) s.Append(rnd.Next(0, 10));
            s.Append('5');
            s.Append('E').Append(rnd.Next(-20, 21));
            doubles.Add(double.Parse(s.ToString(), Inv));
        }
        for (int i = 0; i < 250; ++i) {
            double m = 1 + rnd.NextDouble() * 9;
            double v = m * Math.Pow(10, rnd.Next(-12, 26));
            doubles.Add(rnd.Next(2) == 0 ? v : -v);
        }
        for (int i = 0; i < 40; ++i) doubles.Add(rnd.Next(0, 2000000) / 2.0);

        var floats = new List<float> {
            0f, -0f, 0.5f, 1.5f, 2.5f, 3.5f, -2.5f, -0.4f, 0.05f, 0.45f, 1.005f, 12.345f, 9999.5f, 999.5f, 999.4f,
            1000f, 12345f, 16777216f, 16777217f, 12345678f, 1234567f, 1234566.5f, 1234567.5f, 9999999f, 10000000f,
            1f / 3, 0.1f, 1e-4f, 1e-5f, 1e20f, 354f, 1500000f, 2.5e9f, 999999995904f, float.Epsilon, float.MaxValue,
            float.MinValue, float.NaN, float.PositiveInfinity, float.NegativeInfinity
        };
        for (int n = -6; n <= 24; ++n) floats.Add(n + 0.5f);
        for (int i = 0; i < 40; ++i) {
            // Ties at the eighth significant digit.
            var s = new StringBuilder();
            s.Append(rnd.Next(1, 10));
            for (int k = 0; k < 6; ++k) s.Append(rnd.Next(0, 10));
            s.Append('5').Append('E').Append(rnd.Next(-10, 11));
            floats.Add(float.Parse(s.ToString(), Inv));
        }
        for (int i = 0; i < 200; ++i) {
            float v = (float)((1 + rnd.NextDouble() * 9) * Math.Pow(10, rnd.Next(-8, 16)));
            floats.Add(rnd.Next(2) == 0 ? v : -v);
        }
        for (int i = 0; i < 40; ++i) floats.Add(rnd.Next(0, 200000) / 2.0f);

        foreach (double d in doubles) {
            foreach (string f in Formats) Line("d", Bits(d), f, f == "" ? d.ToString(Inv) : d.ToString(f, Inv));
            Line("a", Bits(d), "", Amount(d));
        }
        foreach (float x in floats) {
            foreach (string f in Formats) Line("f", Bits(x), f, f == "" ? x.ToString(Inv) : x.ToString(f, Inv));
            Line("g", Bits(x), "", Damage(x));
        }
        for (int i = 0; i + 1 < floats.Count; i += 2) {
            float m = floats[i], s = floats[i + 1];
            Line("t", Bits(m) + "," + Bits(s), "{0:0}:{1:00}", string.Format(Inv, "{0:0}:{1:00}", m, s));
        }
        for (int i = 0; i < 40; ++i) {
            // Gauntlet timer values as the game produces them: whole minutes and seconds.
            float m = rnd.Next(0, 60), s = rnd.Next(0, 60);
            Line("t", Bits(m) + "," + Bits(s), "{0:0}:{1:00}", string.Format(Inv, "{0:0}:{1:00}", m, s));
        }
        Console.Out.Write(Out.ToString());
    }
}
