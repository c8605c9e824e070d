// The phone keeps every save: what the screen showed comes back after the tab ends (reloaded, closed,
// or ended by the phone without a word), one tab plays at a time, an export holds what the game holds,
// and an import far too large is refused before a byte of it is read.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { artefacts, launch, openGame, phone, root, serve, shoot, state, touchButton, touchCanvas, waitFirstFrame, waitScene } from "./harness.mjs";

const nativeGame = path.join(process.env.RELIC_NATIVE_BUILD || path.join(root, "build/debug"), "src/relic-road");
let server, browser, dir;

before(async () => {
  server = await serve();
  browser = await launch();
  dir = fs.mkdtempSync(path.join(os.tmpdir(), "relic-keeping-"));
});

after(async () => {
  await browser?.close();
  server?.stop();
  if (dir) fs.rmSync(dir, { recursive: true, force: true });
});

const url = () => server.url + "?seed=5";

// The balances and lifetime counters the player sees.
async function shown(page) {
  const m = (await state(page)).managers;
  return {
    gold: m.CurrencyManager.currentGold,
    essence: m.CurrencyManager.currentEssence,
    relics: m.CurrencyManager.currentRelic,
    goldScore: m.CurrencyManager.goldScore,
    relicScore: m.CurrencyManager.relicScore,
    kills: m.KillCountManager.killCount,
    killScore: m.KillCountManager.killCountScore,
    taps: m.KillCountManager.tapScore,
    returns: m.SceneChange.RTTScore,
    upgrades: m.MobUpgradeButton.upgradeScore,
  };
}

// The tab ended by the phone (or a crash) without pagehide or any other word: only what was
// written when it happened can come back.
async function endWithoutAWord(page) {
  const cdp = await page.context().newCDPSession(page);
  const crashed = page.waitForEvent("crash");
  cdp.send("Page.crash").catch(() => {});
  await crashed;
  await page.close().catch(() => {});
}

async function reopen(context) {
  const page = await openGame(context, url());
  await waitScene(page, "InTown", 40000);
  return page;
}

// From town onto the road with member 5 leading (or on with the run that waits).
async function setOff(page) {
  await touchButton(page, "OpenLeaderSelection");
  // A run that waits on the road resumes at once; otherwise the leaders' panel opens.
  await page.waitForFunction(() => window.relic.scene() !== "InTown" || window.relic.buttonRect("Mob5Selection") !== null, null, { timeout: 10000 });
  if (await page.evaluate(() => window.relic.buttonRect("Mob5Selection") !== null)) {
    await touchButton(page, "Mob5Selection");
    await touchButton(page, "PlayGame");
  }
  await page.waitForFunction(() => window.relic.scene() !== "InTown", null, { timeout: 10000 });
}

// Taps the road as a steady player does, ten times a second, until `done(state)` holds.
async function fightUntil(page, done, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const s = await state(page);
    if (done(s)) return s;
    assert.ok(Date.now() < end, "the fight went on too long: " + JSON.stringify(s.managers.KillCountManager));
    await touchCanvas(page, 360, 700);
    await page.waitForTimeout(100);
  }
}

async function returnToTown(page) {
  await touchButton(page, "OpenRTTMenu");
  await touchButton(page, "ReturntoTown");
  await waitScene(page, "InTown", 10000);
  await page.waitForTimeout(300);
}

async function fightFor(page, seconds) {
  const end = Date.now() + seconds * 1000;
  await fightUntil(page, () => Date.now() >= end, seconds + 30);
}

async function exportSaves(page, name) {
  await page.tap("#options-button");
  const download = page.waitForEvent("download");
  await page.tap("#export");
  const file = path.join(dir, name);
  await (await download).saveAs(file);
  await page.tap("#options-close");
  return file;
}

function dumpSave(file) {
  const out = execFileSync(nativeGame, ["save", "dump", file], { encoding: "utf8" });
  return Object.fromEntries(out.split("\n").filter((l) => l.includes("=")).map((l) => [l.slice(0, l.indexOf("=")), l.slice(l.indexOf("=") + 1)]));
}

test("the tab ended right after a chest, a return to town and a purchase keeps every balance and counter", async () => {
  const context = await browser.newContext({ ...phone, acceptDownloads: true });
  let page = await reopen(context);
  await setOff(page);
  // A boss's chest pays many kills' gold at once.
  const chest = await fightUntil(page, (s) => s.managers.CurrencyManager.goldToAdd > 50, 240);
  const atChest = await shown(page);
  assert.ok(chest.managers.CurrencyManager.currentGold > 0);
  await endWithoutAWord(page);
  page = await reopen(context);
  const afterChest = await shown(page);
  for (const k of ["gold", "essence", "goldScore", "killScore"]) assert.ok(afterChest[k] >= atChest[k], `${k}: ${afterChest[k]} < ${atChest[k]}`);

  // On with the run (its stage waits), the blacksmith and the alchemist freed on the way, then home.
  await setOff(page);
  const freed = await fightUntil(page, (s) => s.managers.RescueManager.prisoner2Rescued, 240);
  // The taps of the fight close the alchemist's note; two kills more.
  const kills = freed.managers.KillCountManager.killCount;
  await fightUntil(page, (s) => s.managers.KillCountManager.killCount >= kills + 2, 120);
  await returnToTown(page);
  const home = await shown(page);
  assert.equal(home.kills, 0);
  assert.ok(home.relics > 0 && home.returns === 1, JSON.stringify(home));
  // An export made at once holds the relics the return paid, its entries dated now.
  const tar = await exportSaves(page, "after-return.tar");
  execFileSync("tar", ["xf", tar, "-C", dir, "SaveVX.dat"]);
  assert.equal(Number(dumpSave(path.join(dir, "SaveVX.dat")).currentRelic), home.relics);
  const mtime = parseInt(fs.readFileSync(tar).subarray(136, 147).toString(), 8);
  assert.ok(Math.abs(mtime - Date.now() / 1000) < 600, `an entry dated ${new Date(mtime * 1000).toISOString()}`);
  await shoot(page, "keeping-home.png");
  await endWithoutAWord(page);
  page = await reopen(context);
  assert.deepEqual(await shown(page), home);
  assert.equal((await state(page)).managers.SceneChange.sceneName, "InTown", "Play starts a new run at the gate");

  // An essence upgrade at the alchemist's: the upgrade and the essence it cost.
  await touchButton(page, "ChangeButton");
  await touchButton(page, "Upgrade");
  // The touch is the next frame's input.
  await page.waitForFunction(() => JSON.parse(window.relic.dumpState()).managers.MobUpgradeButton.upgradeScore > 0, null, { timeout: 5000 });
  const bought = await shown(page);
  assert.equal(bought.upgrades, 1);
  assert.ok(bought.essence < home.essence);
  await shoot(page, "keeping-upgrade.png");
  await endWithoutAWord(page);
  page = await reopen(context);
  const kept = await shown(page);
  assert.equal(kept.upgrades, 1);
  assert.equal(kept.essence, bought.essence);
  await context.close();
});

test("a tab closed while it writes loses nothing that was shown a second before", async () => {
  const context = await browser.newContext(phone);
  let page = await reopen(context);
  await setOff(page);
  await fightUntil(page, (s) => s.managers.KillCountManager.killCount >= 3, 120);
  const aSecondBefore = await shown(page);
  await fightFor(page, 1);
  const last = await shown(page);
  await page.close(); // pagehide, in the middle of the fight's writes
  page = await reopen(context);
  const after = await shown(page);
  for (const k of ["gold", "essence", "goldScore", "killScore", "taps"]) {
    assert.ok(after[k] >= aSecondBefore[k], `${k}: ${after[k]} < ${aSecondBefore[k]}`);
    assert.ok(after[k] >= last[k], `${k} went back: ${after[k]} < ${last[k]}`);
  }
  // And again on a reload: the lifetime tap count never goes backwards.
  await page.reload();
  await waitFirstFrame(page);
  await waitScene(page, "InTown", 40000);
  assert.ok((await shown(page)).taps >= after.taps);
  await context.close();
});

test("one tab plays at a time; Play here moves the game without losing either tab's progress", async () => {
  const context = await browser.newContext(phone);
  const first = await reopen(context);
  const second = await context.newPage();
  await second.goto(url());
  await second.waitForSelector("#elsewhere:not([hidden])", { timeout: 30000 });
  assert.equal(await second.textContent("#elsewhere p"), "Relic Road is open in another tab");
  assert.equal(await second.evaluate(() => window.relic.started()), false, "the second tab starts no game");
  await shoot(second, "keeping-second-tab.png");

  // The first tab plays on (a tab in the background pauses); the second, hidden, writes nothing.
  await first.bringToFront();
  await setOff(first);
  await fightUntil(first, (s) => s.managers.KillCountManager.killCount >= 2, 120);
  await second.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
    window.dispatchEvent(new Event("pagehide"));
  });
  assert.equal(await second.evaluate(() => window.relic.syncs()), 0);

  const fromFirst = await shown(first);
  await second.bringToFront();
  await second.tap("#play-here");
  await first.waitForSelector("#elsewhere:not([hidden])", { timeout: 10000 });
  await waitFirstFrame(second);
  await waitScene(second, "InTown", 40000);
  const inSecond = await shown(second);
  for (const k of ["gold", "essence", "killScore", "taps"]) assert.ok(inSecond[k] >= fromFirst[k], `${k}: ${inSecond[k]} < ${fromFirst[k]}`);
  assert.equal(await first.evaluate(() => window.relic.holdsGame()), false);
  const firstWrites = await first.evaluate(() => window.relic.syncs());
  await shoot(first, "keeping-handed-over.png");

  // The second tab plays; the first, without the game, writes nothing even when it goes away.
  await setOff(second);
  await fightUntil(second, (s) => s.managers.KillCountManager.killCount >= 2, 120);
  await first.evaluate(() => window.dispatchEvent(new Event("pagehide")));
  assert.equal(await first.evaluate(() => window.relic.syncs()), firstWrites);
  const fromSecond = await shown(second);

  // Play here in the first tab brings the game back, with the second tab's progress.
  const reloaded = first.waitForEvent("load");
  await first.bringToFront();
  await first.tap("#play-here");
  await reloaded;
  await waitFirstFrame(first);
  await waitScene(first, "InTown", 40000);
  await second.waitForSelector("#elsewhere:not([hidden])", { timeout: 10000 });
  const back = await shown(first);
  for (const k of ["gold", "essence", "killScore", "taps"]) assert.ok(back[k] >= fromSecond[k], `${k}: ${back[k]} < ${fromSecond[k]}`);
  await context.close();
});

test("an import far larger than a set of saves is refused at once, unread", async () => {
  const context = await browser.newContext(phone);
  const page = await reopen(context);
  const huge = path.join(dir, "huge.tar");
  fs.closeSync(fs.openSync(huge, "w"));
  fs.truncateSync(huge, 1024 * 1024 * 1024); // a gigabyte, sparse on the disk
  const heap = await page.evaluate(() => window.relic.heapBytes());
  await page.tap("#options-button");
  const chooser = page.waitForEvent("filechooser");
  await page.tap("#import");
  await (await chooser).setFiles(huge);
  await page.waitForFunction(() => /Nothing was imported/.test(document.getElementById("options-message").textContent), null, { timeout: 5000 });
  assert.match(await page.textContent("#options-message"), /the file is 1024\.0 MB, and a set of saves is at most/);
  assert.equal(await page.evaluate(() => window.relic.heapBytes()), heap, "the wasm heap did not grow");
  assert.equal(await page.evaluate(() => window.relic.scene()), "InTown", "the game plays on");
  await shoot(page, "keeping-huge-import.png");
  await context.close();
});
