// run.mjs: the web build's browser tests: first frame, touch steering, a button tap, saves across reloads, a phone's screen.
import { mkdirSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import assert from "node:assert/strict";
import { contentToPage, kNoFullScreenAds, logText, openBrowser, report, seedSaveFolder, servePage, setHidden,
         touchDrag, touchTap, waitForFirstFrame, waitForLog, waitGameSeconds } from "./harness.mjs";

const repo = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const pageFolder = resolve(process.env.SINKHOLE_WEB_PAGE || join(repo, "build/web/bin"));
const outFolder = join(pageFolder, "..", "test-output");
mkdirSync(outFolder, { recursive: true });
const server = await servePage(pageFolder);

// The level is up and the game waits for the first tap (the loading cover takes about 6.5 s of game time).
async function startLevel(page, level = 1) {
  await waitForFirstFrame(page);
  await waitForLog(page, `level ${level} on map_`, 60000);
  await waitGameSeconds(page, 1.5);
}

// The first tap, as a player's finger, starts play.
async function firstTap(browser) {
  await touchTap(browser.context, browser.page, await contentToPage(browser.page, 270, 700));
  await waitGameSeconds(browser.page, 1.5);
}

const tests = {
  async "the page reaches its first frame with no console error"(browser) {
    const started = Date.now();
    await browser.page.goto(server.url);
    const firstFrameMs = await waitForFirstFrame(browser.page);
    const storeMs = await browser.page.evaluate(() => window.sinkhole.storeReadyMs);
    console.log(`    first frame ${Math.round(firstFrameMs)} ms after navigation (store read in ${Math.round(storeMs)} ms,` +
                ` ${Date.now() - started} ms in all)`);
    // The game may open with a full-screen ad (which holds game time): count drawn frames instead.
    await browser.page.waitForFunction(() => window.sinkhole.report().frames > 90, null, { timeout: 30000 });
    assert.ok(!(await logText(browser.page)).match(/^\S+ error /m), "the game logged an error");
  },

  async "a finger dragged up the screen drives the hole up the map"(browser) {
    await seedSaveFolder(browser.page, server.url, kNoFullScreenAds);
    await browser.page.goto(server.url);
    await startLevel(browser.page);
    await firstTap(browser);
    const before = (await report(browser.page)).game.hole_position;
    const from = await contentToPage(browser.page, 270, 690);
    await touchDrag(browser.context, browser.page, from, { x: from.x, y: from.y - 110 }, { holdMs: 2500 });
    const after = (await report(browser.page)).game.hole_position;
    assert.ok(after[1] > before[1] + 4, `the hole went from z ${before[1]} to ${after[1]}`);
    assert.ok(Math.abs(after[0] - before[0]) < 1, `a straight drag up kept x (${before[0]} -> ${after[0]})`);
  },

  async "a tap on the settings button opens its popup"(browser) {
    await seedSaveFolder(browser.page, server.url, kNoFullScreenAds);
    await browser.page.goto(server.url);
    await startLevel(browser.page);
    await firstTap(browser);
    const r = await report(browser.page);
    assert.ok(Array.isArray(r.game.settings_button), "the main screen shows its settings button");
    assert.equal(r.game.settings_open, false);
    const [x, y] = r.game.settings_button;
    await touchTap(browser.context, browser.page, await contentToPage(browser.page, x, y));
    await waitGameSeconds(browser.page, 1);
    assert.equal((await report(browser.page)).game.settings_open, true);
  },

  async "a saved game survives a reload"(browser) {
    const { page } = browser;
    // The visit that puts the ad settings in place starts a game too: at level 3 as well.
    await seedSaveFolder(page, `${server.url}?args=--start-level%203`, kNoFullScreenAds);
    await page.goto(`${server.url}?args=--start-level%203`);
    await startLevel(page, 3);
    // The page is hidden (a phone's app goes to the background): the game saves and the files reach IndexedDB.
    await setHidden(page, true);
    await waitForLog(page, "saved on leaving");
    await page.waitForFunction(() => Module.storageSyncs >= 1 && !Module.storageSyncBusy, null, { timeout: 10000 });
    await setHidden(page, false);
    await page.goto(server.url);
    await waitForFirstFrame(page);
    await waitForLog(page, "game manager ready:");
    const log = await logText(page);
    assert.match(log, /game manager ready: level 3,/);
    assert.doesNotMatch(log, /no saved game/);
  },

  async "a phone's screen shows the whole frame"(browser) {
    const { page } = browser;
    await seedSaveFolder(page, server.url, kNoFullScreenAds);
    await page.goto(server.url);
    await startLevel(page);
    const canvas = await page.evaluate(() => ({ width: canvas.width, height: canvas.height, dpr: devicePixelRatio }));
    assert.equal(canvas.dpr, 3);
    // 844 CSS pixels tall at ratio 3 would be 2532; the drawing surface is capped at 1280.
    assert.equal(canvas.height, 1280);
    assert.ok(Math.abs(canvas.width - 390 * 1280 / 844) <= 1, `canvas width ${canvas.width}`);
    const shot = await page.screenshot();
    writeFileSync(join(outFolder, "web-phone.png"), shot);
    if (process.env.SINKHOLE_UPDATE_DOCS === "1") writeFileSync(join(repo, "docs/web-phone.png"), shot);
    // Bars above and below the 9:16 picture; the picture itself reaches every edge of its rectangle.
    const box = await contentToPage(page, 0, 0);
    const seen = await page.evaluate(async ({ png, box }) => {
      const image = new Image();
      image.src = `data:image/png;base64,${png}`;
      await image.decode();
      const c = new OffscreenCanvas(image.width, image.height);
      const g = c.getContext("2d");
      g.drawImage(image, 0, 0);
      const scale = image.width / innerWidth;
      const dark = (x, y) => {
        const [r, gr, b] = g.getImageData(Math.round(x * scale), Math.round(y * scale), 1, 1).data;
        return r + gr + b < 40;
      };
      const share = (y) => {
        let lit = 0;
        for (let x = box.x + 3; x < box.x + box.width - 3; x += 4) lit += dark(x, y) ? 0 : 1;
        return lit / Math.floor((box.width - 6) / 4);
      };
      // The white "tap to play" lines near the bottom (the middle of the width, clear of the white props at
      // the sides): where their pixels sit across the picture.
      let sum = 0, count = 0;
      for (let y = box.y + box.height * 0.78; y < box.y + box.height * 0.88; y += 2) {
        for (let x = box.x + box.width * 0.17; x < box.x + box.width * 0.83; x += 2) {
          const [r, gr, b] = g.getImageData(Math.round(x * scale), Math.round(y * scale), 1, 1).data;
          if (r > 225 && gr > 225 && b > 225) { sum += x - box.x; count += 1; }
        }
      }
      return { width: image.width, top: share(box.y + 4), bottom: share(box.y + box.height - 5),
               barAbove: box.y > 8 ? dark(innerWidth / 2, box.y / 2) : true,
               textCentre: count ? sum / count / box.width : -1, textPixels: count };
    }, { png: shot.toString("base64"), box });
    assert.equal(seen.width, 390 * 3);
    assert.ok(seen.top > 0.9 && seen.bottom > 0.9, `picture edges lit: top ${seen.top}, bottom ${seen.bottom}`);
    assert.ok(seen.barAbove, "the bar above the picture is dark");
    // The interface is laid over the same rectangle as the scene, not shrunk into a corner of it.
    assert.ok(seen.textPixels > 50, `white text pixels near the bottom: ${seen.textPixels}`);
    assert.ok(Math.abs(seen.textCentre - 0.5) < 0.05, `the bottom line is centred at ${seen.textCentre}`);
  },

  async "a browser without WebGL 2 is told so instead of a blank page"(browser) {
    const { page } = browser;
    await page.goto(server.url);
    await page.waitForSelector("#cover.failed", { timeout: 10000 });
    assert.match(await page.textContent("#status"), /needs WebGL 2/);
    assert.equal(await page.evaluate(() => window.Module === undefined), true, "the game was not loaded");
  },
};

// Chromium as each test needs it: a phone's screen, or WebGL switched off.
function browserFor(name) {
  if (name.includes("phone")) return openBrowser({ phone: true });
  if (name.includes("without WebGL")) return openBrowser({ extraArgs: ["--disable-webgl"] });
  return openBrowser();
}

const only = process.argv[2];
let failed = 0;
for (const [name, test] of Object.entries(tests)) {
  if (only && !name.includes(only)) continue;
  const browser = await browserFor(name);
  const started = Date.now();
  try {
    await test(browser);
    assert.deepEqual(browser.problems, [], "console errors");
    console.log(`ok    ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (error) {
    failed += 1;
    console.log(`FAIL  ${name}\n      ${String(error.message || error).split("\n").join("\n      ")}`);
    await browser.page.screenshot({ path: join(outFolder, `${name.replace(/\W+/g, "-")}.png`) }).catch(() => {});
    console.log((await logText(browser.page).catch(() => "")).split("\n").slice(-15).join("\n"));
  } finally {
    await browser.close();
  }
}
server.close();
console.log(failed ? `${failed} browser test(s) failed` : "all browser tests passed");
process.exit(failed ? 1 : 0);
