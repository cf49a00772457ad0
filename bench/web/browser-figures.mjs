// browser-figures.mjs: the web page's figures as rows of the bench table: size, time to first frame, and the browser's frame time against the native headless build's.
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";
import { openBrowser, report, servePage, waitForFirstFrame } from "../../tests/web/harness.mjs";

const repo = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const pageFolder = resolve(process.env.SINKHOLE_WEB_PAGE || join(repo, "build/web/bin"));
const native = resolve(process.env.SINKHOLE_NATIVE || join(repo, "build/release/bin/sinkhole"));
const kPageFiles = ["index.html", "sinkhole.js", "sinkhole.wasm", "sinkhole.data"];
const kBotArgs = ["--bot", "--levels", "1", "--seed", "1"];
const rows = [];
const row = (figure, value, target = "-", verdict = "-") => rows.push(`| ${figure} | ${value} | ${target} | ${verdict} |`);
const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;

// What a phone downloads: every file of the page, as sent and compressed (gzip -9, brotli).
let total = 0, gzip = 0, brotli = 0;
const parts = [];
for (const name of kPageFiles) {
  const bytes = readFileSync(join(pageFolder, name));
  total += bytes.length;
  gzip += gzipSync(bytes, { level: 9 }).length;
  brotli += brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  parts.push(`${name.split(".").pop()} ${mb(bytes.length)}`);
}
row("web page size: total / gzip / brotli", `${mb(total)} / ${mb(gzip)} / ${mb(brotli)} (${parts.join(", ")})`);

const server = await servePage(pageFolder);

// Time to first frame from a local server, fresh profile each time: the median of three loads.
const firstFrames = [];
for (let i = 0; i < 3; ++i) {
  const browser = await openBrowser();
  await browser.page.goto(server.url);
  firstFrames.push(await waitForFirstFrame(browser.page));
  await browser.close();
}
firstFrames.sort((a, b) => a - b);
row("web: navigation to first frame, local server, headless Chromium (median of 3)",
    `${Math.round(firstFrames[1])} ms`);

// Level 1 by the autopilot at 1/60 s frames, in the browser and natively headless, one run each.
const browser = await openBrowser();
await browser.page.goto(`${server.url}?args=${encodeURIComponent(kBotArgs.join(" "))}`);
await waitForFirstFrame(browser.page);
await browser.page.waitForFunction(() => window.sinkhole.ended !== null, null, { timeout: 15 * 60 * 1000, polling: 500 });
const web = await report(browser.page);
await browser.close();
server.close();

if (!existsSync(native)) {
  row("web / native update per frame, level 1 by the autopilot", `no native build at ${native}`);
} else {
  const dir = mkdtempSync(join(tmpdir(), "sinkhole-bench-"));
  execFileSync("taskset", ["-c", "0", native, "--headless", ...kBotArgs, "--data-dir", join(dir, "data"),
                           "--report", join(dir, "r.json"), "--log-level", "warn"], { stdio: "inherit" });
  const nat = JSON.parse(readFileSync(join(dir, "r.json"), "utf8"));
  rmSync(dir, { recursive: true, force: true });
  // The browser's clock moves in steps of 0.1 ms, longer than a typical frame's update here: the ratio is
  // taken of the means over the whole run, which the steps do not bias; the p99s are shown beside it.
  const ratio = web.update_ms.mean / nat.update_ms.mean;
  row("level 1 by the autopilot: input + fixed steps + update per frame, browser / native headless, mean",
      `${ratio.toFixed(2)}x (${web.update_ms.mean.toFixed(3)} / ${nat.update_ms.mean.toFixed(3)} ms over ` +
      `${web.update_ms.frames} / ${nat.update_ms.frames} frames; p99 ${web.update_ms.p99.toFixed(2)} / ` +
      `${nat.update_ms.p99.toFixed(2)} ms)`);
  // Physics differs in the last bits between the two builds: the play is compared, not the state hash.
  const books = (r) => (r.game.invariants?.ok ? "balanced" : "broken");
  row("level 1 by the autopilot, browser / native: game seconds to finish, props swallowed, books",
      `${web.simulated_seconds.toFixed(0)} / ${nat.simulated_seconds.toFixed(0)} s, ` +
      `${web.game.props_swallowed} / ${nat.game.props_swallowed}, ${books(web)} / ${books(nat)}`);
}
row("level 1 in the browser: StepOnce on the main thread (update and GL calls; SwiftShader draws in the GPU " +
    "process), mean / p99", `${web.frame_ms.mean.toFixed(2)} / ${web.frame_ms.p99.toFixed(2)} ms`);
console.log(rows.join("\n"));
