// The phone build's figures in Debian's chromium (driven by playwright-core), against their goals:
//   - a boss fight with every effect (taps, damage numbers, hits) with the CPU slowed 4x, on a
//     phone (390x844 at ratio 3) and a tablet (820x1180 at ratio 2): frames a second and the
//     50th and 95th percentile of the time between frames, with the game's own split of a frame
//     (step, paint, hand-over); the phone also with WebGL2 forced (where it runs in software, the
//     page takes the 2D canvas) and painted at its full density, for comparison;
//   - the first frame of a first visit on a 4G-like network (9 Mbit/s, 85 ms) with the CPU slowed 4x;
//   - the bytes a first and a second visit take from the server, counted on the wire.
// Run through bench/web, which builds the page first. Exits 1 when a goal is missed.
//   node bench/web.mjs [--seconds N]     (N seconds of each fight measured, 8 by default)
import net from "node:net";
import { launch, phone, serve, shoot, waitFirstFrame, waitScene } from "../tests/web/harness.mjs";

let seconds = 8;
const args = process.argv.slice(2);
for (let i = 0; i < args.length; ++i) {
  if (args[i] === "--seconds" && /^\d+(\.\d+)?$/.test(args[i + 1] || "")) seconds = Number(args[++i]);
  else {
    console.error(`bench/web: bad argument "${args[i]}" (--seconds N)`);
    process.exit(2);
  }
}

const tablet = { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true, userAgent: phone.userAgent };
const missed = [];

function goal(ok, text) {
  if (!ok) missed.push(text);
  return ok ? `(goal ${text}) goal met` : `(goal ${text}) MISSED`;
}

// A proxy in front of the server that counts every byte the server sends: what a visit transfers.
function countingProxy(target) {
  const to = new URL(target);
  const counter = { bytes: 0 };
  const proxy = net.createServer((client) => {
    const upstream = net.connect(Number(to.port), to.hostname);
    client.pipe(upstream);
    upstream.on("data", (d) => {
      counter.bytes += d.length;
      client.write(d);
    });
    upstream.on("end", () => client.end());
    const drop = () => { client.destroy(); upstream.destroy(); };
    client.on("error", drop);
    upstream.on("error", drop);
    client.on("close", drop);
  });
  return new Promise((resolve) =>
    proxy.listen(0, "127.0.0.1", () => resolve({ url: `http://127.0.0.1:${proxy.address().port}/`, counter, stop: () => proxy.close() })),
  );
}

async function slowCpu(page, rate) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate });
  return cdp;
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

// Plays into the first stage at full speed, taps fast until its boss stands on the road, then slows
// the CPU 4x and measures `seconds` of the boss fight with a tap every 0.2 s.
async function bossFight(browser, url, profile, query) {
  const context = await browser.newContext(profile);
  const page = await context.newPage();
  await page.goto(url + "?seed=3" + query);
  await waitFirstFrame(page);
  await waitScene(page, "InTown", 60000);
  for (const h of ["OpenLeaderSelection", "Mob1Selection", "PlayGame"]) {
    await page.waitForFunction((b) => window.relic.buttonRect(b) !== null, h, { timeout: 10000 });
    await page.waitForTimeout(600);
    const r = await page.evaluate((b) => window.relic.press(b), h);
    if (r !== "") throw new Error(`${h}: ${r}`);
  }
  await waitScene(page, "OutoftheGates", 15000);
  await page.evaluate(() => { window.benchTaps = setInterval(() => window.relic.tap(360, 700), 50); });
  await page.waitForFunction(() => JSON.parse(window.relic.dumpState()).managers.SpawnEnemies.bossTriggered === true, null,
    { timeout: 240000, polling: 500 });
  await page.evaluate(() => clearInterval(window.benchTaps));
  await page.waitForTimeout(2500); // the boss walks up to the party
  const cdp = await slowCpu(page, 4);
  await page.evaluate(() => {
    window.benchTaps = setInterval(() => window.relic.tap(360, 700), 200);
    window.benchFrames = [];
    const mark = (t) => {
      if (!window.benchFrames) return;
      window.benchFrames.push(t);
      requestAnimationFrame(mark);
    };
    requestAnimationFrame(mark);
    window.relic.resetStats();
  });
  await page.waitForTimeout(seconds * 1000);
  const got = await page.evaluate(() => {
    clearInterval(window.benchTaps);
    const t = window.benchFrames;
    window.benchFrames = null;
    const c = document.getElementById("game");
    return { stamps: t, stats: window.relic.stats(), canvas: `${c.width}x${c.height}`, kind: window.relicScreen.kind,
             boss: JSON.parse(window.relic.dumpState()).managers.SpawnEnemies.bossTriggered };
  });
  await shoot(page, `bench-boss-${profile.viewport.width}x${profile.viewport.height}${query.replace(/[&=]/g, "-")}.png`);
  await cdp.detach();
  await context.close();
  const gaps = [];
  for (let i = 1; i < got.stamps.length; ++i) gaps.push(got.stamps[i] - got.stamps[i - 1]);
  gaps.sort((a, b) => a - b);
  const span = (got.stamps.at(-1) - got.stamps[0]) / 1000;
  const s = got.stats;
  return {
    canvas: got.canvas, kind: got.kind, bossStill: got.boss,
    fps: gaps.length / span, p50: percentile(gaps, 50), p95: percentile(gaps, 95),
    step: s.stepMs / s.frames, paint: s.drawMs / s.frames, handOver: s.presentMs / s.frames, worst: s.worstMs,
  };
}

// `target`: "phone" (60 fps, p95 <= 17 ms), "tablet" (p95 <= 20 ms) or null for a comparison.
function fightLine(name, f, target) {
  const head = `${name}, ${f.canvas} canvas, ${f.kind}:`.padEnd(58);
  const verdict = target === "phone" ? goal(f.fps >= 58 && f.p95 <= 17, "60 fps, p95 <= 17 ms")
    : target === "tablet" ? goal(f.p95 <= 20, "p95 <= 20 ms") : "(for comparison)";
  return `${head} ${f.fps.toFixed(1)} fps, p50 ${f.p50.toFixed(1)} ms, p95 ${f.p95.toFixed(1)} ms  ${verdict}` +
    `\n    a frame in the game: step ${f.step.toFixed(2)} ms, paint ${f.paint.toFixed(2)} ms, hand-over ${f.handOver.toFixed(2)} ms, worst ${f.worst.toFixed(1)} ms` +
    (f.bossStill ? "" : "  (the boss fell during the measure)");
}

// A first visit on a fresh phone over 4G with the CPU slowed 4x, then a second visit (a new tab of
// the same browser profile, the service worker in charge). Bytes counted at the proxy.
async function visits(browser, server) {
  const proxy = await countingProxy(server.url);
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const cdp = await slowCpu(page, 4);
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", {
    offline: false, latency: 85, downloadThroughput: (9e6 / 8), uploadThroughput: (9e6 / 8), connectionType: "cellular4g",
  });
  await page.goto(proxy.url);
  await waitFirstFrame(page);
  const firstFrame = await page.evaluate(() => window.relic.firstFrameAt);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(1500); // the worker keeps its copies (from the browser's cache)
  const first = proxy.counter.bytes;
  await cdp.detach();
  await page.close();
  proxy.counter.bytes = 0;
  const again = await context.newPage();
  await again.goto(proxy.url);
  await waitFirstFrame(again);
  const secondFrame = await again.evaluate(() => window.relic.firstFrameAt);
  await again.waitForTimeout(1500);
  const second = proxy.counter.bytes;
  await context.close();
  proxy.stop();
  return { firstFrame, secondFrame, first, second };
}

const server = await serve();
const browser = await launch();
try {
  console.log(`Chromium ${browser.version()}, the CPU slowed 4x (Emulation.setCPUThrottlingRate); ${seconds} s of each fight.\n`);
  const v = await visits(browser, server);
  console.log(`${"first frame of a first visit, 4G (9 Mbit/s, 85 ms), CPU 4x:".padEnd(58)} ${v.firstFrame.toFixed(0)} ms  ${goal(v.firstFrame <= 1500, "<= 1500 ms")}`);
  console.log(`${"a first visit transfers:".padEnd(58)} ${(v.first / 1024).toFixed(1)} KB`);
  console.log(`${"a second visit transfers:".padEnd(58)} ${(v.second / 1024).toFixed(1)} KB  ${goal(v.second < 100 * 1024, "< 100 KB")}` +
    `  (first frame at ${v.secondFrame.toFixed(0)} ms, CPU not slowed)`);
  console.log("");
  console.log(fightLine("boss fight, phone 390x844 at ratio 3", await bossFight(browser, server.url, phone, ""), "phone"));
  console.log(fightLine("boss fight, tablet 820x1180 at ratio 2", await bossFight(browser, server.url, tablet, ""), "tablet"));
  // For comparison: the phone with the other hand-over, and at its full density.
  const other = await bossFight(browser, server.url, phone, "&present=webgl2");
  console.log(fightLine("the phone, WebGL2 whatever draws it", other, null));
  console.log(fightLine("the phone painted at its full density", await bossFight(browser, server.url, phone, "&paint=3"), null));
} finally {
  await browser.close();
  server.stop();
}
console.log(missed.length ? `\nGoals missed: ${missed.join("; ")}` : "\nEvery goal met.");
process.exit(missed.length ? 1 : 0);
