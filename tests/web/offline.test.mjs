// The page loads once and then lives on the phone: on a slow network a bar fills while the game's
// files come in, packed; the page is installable (its manifest and icons as Chromium judges them);
// once the service worker keeps the game, a reload without any network plays it, saves and all.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launch, phone, serve, shoot, state, waitFirstFrame, waitScene } from "./harness.mjs";

let server, browser, context, page;

before(async () => {
  server = await serve();
  browser = await launch();
  context = await browser.newContext(phone);
});

after(async () => {
  await browser?.close();
  server?.stop();
});

test("on a slow network a bar fills while the game comes in, and the files arrive packed", async () => {
  page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 100, downloadThroughput: 400000, uploadThroughput: 100000 });
  await page.goto(server.url + "?seed=4");
  const widths = [];
  while (await page.evaluate(() => !window.relic || window.relic.firstFrameAt === null)) {
    widths.push(await page.evaluate(() => parseFloat(document.getElementById("loading-fill").style.width) || 0));
    if (widths.at(-1) > 30 && !widths.slice(0, -1).some((w) => w > 30)) await shoot(page, "loading.png");
    await page.waitForTimeout(150);
  }
  assert.ok(widths.some((w) => w > 5 && w < 95), `the bar showed progress on the way: ${widths.join(" ")}`);
  for (let i = 1; i < widths.length; ++i) assert.ok(widths[i] >= widths[i - 1], "the bar never goes back");
  assert.equal(await page.evaluate(() => document.getElementById("loading").hidden), true, "the bar goes once the game shows");
  const packed = await page.evaluate(() =>
    performance.getEntriesByType("resource").filter((e) => /relic-road\.[0-9a-f]+\.(wasm|data|js)$/.test(e.name))
      .map((e) => ({ name: e.name.replace(/.*\//, ""), sent: e.encodedBodySize, size: e.decodedBodySize })));
  assert.equal(packed.length, 3, JSON.stringify(packed));
  for (const f of packed) assert.ok(f.sent < f.size * 0.6, `${f.name} came packed: ${f.sent} of ${f.size} bytes`);
  await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await cdp.detach();
});

test("the page can be installed: its manifest and icons pass Chromium's checks", async () => {
  const cdp = await context.newCDPSession(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const { errors } = await cdp.send("Page.getAppManifest");
  assert.deepEqual(errors, []);
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  // A test browser's context is a private window, which installs nothing: that is the browser's.
  assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== "in-incognito"), []);
  await cdp.detach();
  // The icons are square PNGs of the sizes the manifest says.
  const icons = await page.evaluate(async () => {
    const m = await (await fetch("manifest.webmanifest")).json();
    return Promise.all(m.icons.map(async (i) => {
      const r = await fetch(new URL(i.src, location.href));
      const b = new DataView(await r.arrayBuffer());
      return { sizes: i.sizes, type: r.headers.get("Content-Type"), png: b.getUint32(0) === 0x89504e47, w: b.getUint32(16), h: b.getUint32(20) };
    }));
  });
  assert.ok(icons.length >= 2);
  for (const i of icons) {
    assert.ok(i.png && i.type === "image/png", JSON.stringify(i));
    assert.equal(`${i.w}x${i.h}`, i.sizes);
  }
});

test("with the network gone, a reload plays the game from the phone, with its saves", async () => {
  await waitScene(page, "InTown", 30000);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
  await page.evaluate(() => window.relic.pause()); // the pause sweep writes the saves
  await page.evaluate(() => window.relic.storageIdle());
  const before = (await state(page)).managers.CurrencyManager;
  await context.setOffline(true);
  try {
    await page.reload();
    await waitFirstFrame(page);
    await waitScene(page, "InTown", 30000);
    assert.ok(!page.url().startsWith("chrome-error"), "the page came from the worker's copy");
    assert.deepEqual((await state(page)).managers.CurrencyManager, before);
    await page.waitForTimeout(1500);
    await shoot(page, "offline-town.png");
  } finally {
    await context.setOffline(false);
  }
});
