// The page's save option: Export downloads the data directory as one tar file, Import reads one
// back only when every save in it reads, and the game starts again from the imported saves.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { artefacts, launch, openGame, phone, root, serve, state, waitFirstFrame, waitScene } from "./harness.mjs";

const nativeGame = path.join(process.env.RELIC_NATIVE_BUILD || path.join(root, "build/debug"), "src/relic-road");
let server, browser, page, dir;

before(async () => {
  server = await serve();
  browser = await launch();
  const context = await browser.newContext({ ...phone, acceptDownloads: true });
  page = await openGame(context, server.url + "?seed=5");
  dir = fs.mkdtempSync(path.join(os.tmpdir(), "relic-saves-"));
});

after(async () => {
  await browser?.close();
  server?.stop();
  if (dir) fs.rmSync(dir, { recursive: true, force: true });
});

// A ustar archive of plain files, as any tar tool makes one.
function tar(files) {
  const blocks = [];
  for (const [name, bytes] of Object.entries(files)) {
    const h = Buffer.alloc(512);
    h.write(name, 0);
    h.write("0000644\0", 100);
    h.write("0000000\0", 108);
    h.write("0000000\0", 116);
    h.write(bytes.length.toString(8).padStart(11, "0") + "\0", 124);
    h.write("00000000000\0", 136);
    h.write("0", 156);
    h.write("ustar\0" + "00", 257);
    h.fill(" ", 148, 156);
    let sum = 0;
    for (const b of h) sum += b;
    h.write(sum.toString(8).padStart(6, "0") + "\0 ", 148);
    blocks.push(h, bytes, Buffer.alloc((512 - (bytes.length % 512)) % 512));
  }
  blocks.push(Buffer.alloc(1024));
  return Buffer.concat(blocks);
}

async function chooseImport(file) {
  await page.click("#options-button");
  const chooser = page.waitForEvent("filechooser");
  await page.click("#import");
  await (await chooser).setFiles(file);
}

test("Export saves downloads the data directory as a tar file", async () => {
  await waitScene(page, "InTown", 30000);
  // The pause sweep writes every save file.
  await page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
    Object.defineProperty(document, "visibilityState", { value: "visible", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await page.click("#options-button");
  const download = page.waitForEvent("download");
  await page.click("#export");
  const d = await download;
  assert.equal(d.suggestedFilename(), "relic-road-saves.tar");
  const file = path.join(artefacts, "relic-road-saves.tar");
  await d.saveAs(file);
  const bytes = fs.readFileSync(file);
  assert.equal(bytes.subarray(257, 262).toString(), "ustar");
  const names = execFileSync("tar", ["tf", file], { encoding: "utf8" }).split("\n").filter(Boolean);
  assert.ok(names.includes("SaveVX.dat") && names.includes("SaveVXKillCount.dat"), names.join(", "));
  await page.click("#options-close");
});

test("Import saves refuses an archive with a damaged save and changes nothing", async () => {
  const before = (await state(page)).managers.CurrencyManager.currentGold;
  const bad = path.join(dir, "bad.tar");
  fs.writeFileSync(bad, tar({ "SaveVX.dat": Buffer.from("not a save at all") }));
  await chooseImport(bad);
  // The file is read piece by piece: the answer follows the "Reading the saves…" line.
  await page.waitForFunction(() => !/^$|^Reading/.test(document.getElementById("options-message").textContent));
  assert.match(await page.textContent("#options-message"), /Nothing was imported: SaveVX\.dat cannot be read/);
  await page.click("#options-close");
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => window.relic.scene()), "InTown");
  assert.equal((await state(page)).managers.CurrencyManager.currentGold, before);
});

test("Import saves of a good archive starts the game again from it", async () => {
  // A currency save made by the native game's save tool.
  const save = path.join(dir, "SaveVX.dat");
  execFileSync(nativeGame, ["save", "write", "SaveData", save], { input: "currentGold=777\ncurrentEssence=12\n" });
  const good = path.join(dir, "good.tar");
  fs.writeFileSync(good, tar({ "SaveVX.dat": fs.readFileSync(save) }));
  const reloaded = page.waitForEvent("load");
  await chooseImport(good);
  await reloaded;
  await waitFirstFrame(page);
  await waitScene(page, "InTown", 30000);
  const currency = (await state(page)).managers.CurrencyManager;
  assert.equal(currency.currentGold, 777);
  assert.equal(currency.currentEssence, 12);
});
