// Touch you can feel, on the phone: a purchase touched in the armorer asks the phone's vibrator for a
// short buzz and shows what it changed; with the Vibration switch off in Settings the next purchase
// asks nothing.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launch, openGame, phone, serve, shoot, touchButton, waitScene } from "./harness.mjs";

let server, browser;

before(async () => {
  server = await serve();
  browser = await launch();
});

after(async () => {
  await browser?.close();
  server?.stop();
});

// Every buzz the page hands the phone, as the phone's own vibrate would take it.
function recordBuzzes() {
  window.buzzesFelt = [];
  Object.defineProperty(Navigator.prototype, "vibrate", {
    configurable: true,
    value: function (ms) {
      window.buzzesFelt.push(ms);
      return true;
    },
  });
}

async function buyOutfit(page, outfit) {
  await touchButton(page, "ArmorerOpen");
  await touchButton(page, "Mob2Open");
  await touchButton(page, "BuyMob2Outfit" + outfit);
  await page.waitForTimeout(400);
}

async function closeArmorer(page) {
  await touchButton(page, "Mob2Close");
  await touchButton(page, "ArmorerClose");
}

test("a purchase buzzes the phone and shows its change, and not once the switch is off", async () => {
  const context = await browser.newContext(phone);
  await context.addInitScript(recordBuzzes);
  const page = await openGame(context, server.url + "?seed=3&developer");
  await waitScene(page, "InTown", 30000);
  // Relics for two outfits, from the developer panel.
  await touchButton(page, "OpenSettings");
  await touchButton(page, "OpenCredits");
  await touchButton(page, "DBugOpen");
  await touchButton(page, "DebugGold");
  await touchButton(page, "DBugClose");
  await touchButton(page, "CloseCredits");
  await touchButton(page, "CloseSettings");

  await buyOutfit(page, 1);
  const felt = await page.evaluate(() => window.buzzesFelt.slice());
  assert.deepEqual(felt, [30], "one short buzz for the purchase");
  assert.deepEqual(await page.evaluate(() => window.relic.buzzes()), [30]);
  await shoot(page, "purchase-change.png");
  await closeArmorer(page);

  await touchButton(page, "OpenSettings");
  await touchButton(page, "VibrationOnOff");
  await shoot(page, "settings-vibration-off.png");
  await touchButton(page, "CloseSettings");
  const relics = JSON.parse(await page.evaluate(() => window.relic.dumpState())).managers.CurrencyManager.currentRelic;
  await buyOutfit(page, 2);
  const after = JSON.parse(await page.evaluate(() => window.relic.dumpState())).managers.CurrencyManager.currentRelic;
  assert.ok(after < relics, "the second outfit was bought");
  assert.deepEqual(await page.evaluate(() => window.buzzesFelt.slice()), [30], "no buzz with the switch off");
  await context.close();
});
