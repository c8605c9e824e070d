// What the browser tests share: the web build served on a free local port, Debian's chromium
// driven by playwright-core, a phone's context (390x844 at pixel ratio 3, touch, a mobile user
// agent), and small helpers to touch the game's buttons and read its state.
import { spawn, execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const webDir = path.join(root, "build/web");
export const artefacts = path.join(root, "build/web-test");
fs.mkdirSync(artefacts, { recursive: true });

export const phone = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  userAgent:
    "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/124.0.0.0 Mobile Safari/537.36",
};

// The chromium on PATH (Debian's package); playwright passes --no-sandbox itself when run as root.
export function chromiumPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      /* not this one */
    }
  }
  throw new Error("chromium is not on PATH (install Debian's chromium)");
}

// Serves build/web on a free port of 127.0.0.1; resolves to { url, stop }. RELIC_WEB_URL points the
// tests at a server already running instead (./play --web).
export function serve() {
  if (process.env.RELIC_WEB_URL) return Promise.resolve({ url: process.env.RELIC_WEB_URL, stop: () => {} });
  if (!fs.existsSync(path.join(webDir, "index.html"))) throw new Error("build/web is not built (tools/build-web)");
  return new Promise((resolve, reject) => {
    const p = spawn(process.execPath, [path.join(root, "tools/web_server.mjs"), "--port", "0", "--root", webDir], {
      stdio: ["ignore", "pipe", "inherit"],
    });
    let out = "";
    p.stdout.on("data", (d) => {
      out += d;
      const m = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(out);
      if (m) resolve({ url: m[1], stop: () => p.kill() });
    });
    p.on("exit", (code) => reject(new Error(`the web server stopped (${code})`)));
  });
}

export async function launch() {
  return chromium.launch({ executablePath: chromiumPath(), args: ["--autoplay-policy=user-gesture-required"] });
}

// Opens the game in a page and waits for its first drawn frame.
export async function openGame(context, url) {
  const page = await context.newPage();
  page.logs = [];
  page.on("console", (m) => page.logs.push(m.text()));
  page.on("pageerror", (e) => page.logs.push("page error: " + e.message));
  await page.goto(url);
  await waitFirstFrame(page);
  return page;
}

export async function waitFirstFrame(page) {
  await page.waitForFunction(() => window.relic && window.relic.firstFrameAt !== null, null, { timeout: 30000 });
}

export async function waitScene(page, scene, timeout = 30000) {
  await page.waitForFunction((s) => window.relic.scene() === s, scene, { timeout });
}

export async function state(page) {
  return JSON.parse(await page.evaluate(() => window.relic.dumpState()));
}

// A touch where the shown button bound to the game operation is, as a player's thumb would land.
export async function touchButton(page, handler) {
  await page.waitForFunction((h) => window.relic.buttonRect(h) !== null, handler, { timeout: 10000 });
  // Panels slide in over a quarter second: a thumb lands once they stand still.
  await page.waitForTimeout(600);
  const p = await page.evaluate((h) => {
    const r = window.relic.buttonRect(h);
    return window.relic.pagePoint(r.x + r.w / 2, r.y + r.h / 2);
  }, handler);
  await page.touchscreen.tap(p.x, p.y);
}

// A touch at canvas coordinates (720x1280, y down).
export async function touchCanvas(page, x, y) {
  const p = await page.evaluate(([cx, cy]) => window.relic.pagePoint(cx, cy), [x, y]);
  await page.touchscreen.tap(p.x, p.y);
}

export async function shoot(page, name) {
  const file = path.join(artefacts, name);
  await page.screenshot({ path: file });
  return file;
}
