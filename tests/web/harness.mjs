// harness.mjs: serves the built page and opens it in Debian's headless Chromium through playwright-core.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import { chromium } from "playwright-core";

const kTypes = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                 ".data": "application/octet-stream", ".png": "image/png" };

// A static server for the page folder on a free local port.
export async function servePage(folder) {
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = join(folder, normalize(path === "/" ? "/index.html" : path));
    try {
      if (!file.startsWith(folder) || !statSync(file).isFile()) throw new Error("not a file");
      response.writeHead(200, { "Content-Type": kTypes[extname(file)] || "application/octet-stream",
                                "Cache-Control": "no-store" });
      response.end(readFileSync(file));
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

// The Chromium on PATH; never a downloaded one.
function chromiumPath() {
  return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"]).toString().trim();
}

// A fresh browser profile per call. `phone` makes a 390 x 844 touch screen at pixel ratio 3; `extraArgs` go
// to Chromium as they are.
export async function openBrowser({ phone = false, viewport = { width: 540, height: 960 }, extraArgs = [] } = {}) {
  const profile = mkdtempSync(join(tmpdir(), "sinkhole-web-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  args.push(...extraArgs);
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), args,
    viewport: phone ? { width: 390, height: 844 } : viewport,
    deviceScaleFactor: phone ? 3 : 1, isMobile: phone, hasTouch: true,
  });
  const page = context.pages()[0] || (await context.newPage());
  const problems = [];
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(`console error: ${message.text()}`);
  });
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  return {
    context, page, problems,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Waits until the game has drawn its first frame; returns milliseconds from navigation to that frame.
export async function waitForFirstFrame(page, timeoutMs = 60000) {
  await page.waitForFunction(() => window.sinkhole && window.sinkhole.firstFrameMs !== null, null,
                             { timeout: timeoutMs });
  return page.evaluate(() => window.sinkhole.firstFrameMs);
}

export const report = (page) => page.evaluate(() => window.sinkhole.report());
export const logText = (page) => page.evaluate(() => window.sinkhole.log.join("\n"));

// Waits until the game's log holds `text`.
export async function waitForLog(page, text, timeoutMs = 30000) {
  await page.waitForFunction((t) => window.sinkhole.log.some((line) => line.includes(t)), text,
                             { timeout: timeoutMs });
}

// Waits for `seconds` of game time (the page's own frames, not the test's clock).
export async function waitGameSeconds(page, seconds, timeoutMs = 60000) {
  const start = (await report(page)).simulated_seconds;
  await page.waitForFunction((until) => window.sinkhole.report().simulated_seconds >= until, start + seconds,
                             { timeout: timeoutMs, polling: 100 });
}

// Where a point of the game's 9:16 content (content pixels) is on the page, as the game letterboxes it.
export async function contentToPage(page, x, y) {
  const { width, height } = await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  let w = width, h = height;
  if (width * 16 > height * 9) w = Math.floor(height * 9 / 16);
  else h = Math.floor(width * 16 / 9);
  return { x: Math.floor((width - w) / 2) + x, y: Math.floor((height - h) / 2) + y, width: w, height: h };
}

// One finger through the DevTools protocol: down at `from`, moved to `to` in steps, held, then lifted.
export async function touchDrag(context, page, from, to, { steps = 10, holdMs = 0 } = {}) {
  const cdp = await context.newCDPSession(page);
  const point = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(from) });
  for (let i = 1; i <= steps; ++i) {
    const at = { x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps };
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(at) });
    await page.waitForTimeout(16);
  }
  if (holdMs > 0) await page.waitForTimeout(holdMs);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

export async function touchTap(context, page, at) {
  await touchDrag(context, page, at, at, { steps: 1, holdMs: 80 });
}

// The page as a phone sees it when the app goes to the background and comes back.
export async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

// Puts files into the page's save folder (IndexedDB) and reloads, so the next start reads them; `url` is
// the page's address.
export async function seedSaveFolder(page, url, files) {
  await page.goto(url);
  await page.waitForFunction(() => window.sinkhole && window.sinkhole.storeReadyMs !== null, null, { timeout: 30000 });
  await page.evaluate(async (entries) => {
    for (const [name, text] of Object.entries(entries)) Module.FS.writeFile(`/save/${name}`, text);
    await new Promise((resolve, reject) => Module.FS.syncfs(false, (error) => (error ? reject(error) : resolve())));
  }, files);
}

// The player in these tests only touches the game: no full-screen ad may cover the map.
export const kNoFullScreenAds = {
  "ad_network.json": JSON.stringify({ formats: { appOpen: { fill: 0 }, interstitial: { fill: 0 }, rewarded: { fill: 0 } } }),
};
