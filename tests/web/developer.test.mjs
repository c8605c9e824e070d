// The developer panel on the phone: a player's page offers no way to it; a page address carrying
// ?developer opens it from the credits, touched as a player would.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launch, openGame, phone, serve, shoot, state, touchButton, waitScene } from "./harness.mjs";

let server, browser;

before(async () => {
  server = await serve();
  browser = await launch();
});

after(async () => {
  await browser?.close();
  server?.stop();
});

// The page at `query`, in the town with the credits open.
async function credits(query) {
  const context = await browser.newContext(phone);
  const page = await openGame(context, server.url + query);
  await waitScene(page, "InTown", 30000);
  await touchButton(page, "OpenSettings");
  await touchButton(page, "OpenCredits");
  await page.waitForTimeout(600);
  return { context, page };
}

test("a player's page shows no developer entrance in the credits", async () => {
  const { context, page } = await credits("?seed=3");
  assert.equal(await page.evaluate(() => window.relic.buttonRect("DBugOpen")), null);
  assert.notEqual(await page.evaluate(() => window.relic.buttonRect("CloseCredits")), null);
  await context.close();
});

test("with ?developer the credits open the developer panel and its actions work", async () => {
  const { context, page } = await credits("?seed=3&developer");
  await touchButton(page, "DBugOpen");
  const gold = (await state(page)).managers.CurrencyManager.currentGold;
  await touchButton(page, "DebugGold");
  await page.waitForFunction((g) => JSON.parse(window.relic.dumpState()).managers.CurrencyManager.currentGold > g, gold, {
    timeout: 10000,
  });
  await shoot(page, "developer-panel.png");
  await context.close();
});
