// Loads build/web/site/ in headless Chromium (Debian's, from PATH or $CHROMIUM) through
// playwright-core, served from a loopback HTTP server of its own that sends the precompressed
// copies as scripts/web-serve.py does, under the browser's normal autoplay rule. On a desktop-sized
// page: the title frame is drawn, a tap starts a run, keys and touches reach the game, a failed
// save is retried and told, and a reload keeps the profile. On a phone-sized touch page: one tap
// starts the sound (read without lending the page a gesture), the canvas is sharp, and after one
// visit a reload with the network off draws the game. Without IndexedDB the game still plays and
// says so. It also checks the site holds only what a browser fetches, at most 3 MB gzipped, and
// measures the first frame (loopback and an emulated 10 Mbps, 40 ms link) and the frame rate
// with the CPU slowed four times. Pictures of the page go to build/web-test/. Exits non-zero with
// one line per failure.
import { chromium } from "playwright-core";
import { createServer } from "node:http";
import { readFile, readdir, stat, mkdir, writeFile, access } from "node:fs/promises";
import { constants } from "node:fs";
import path from "node:path";
import { inflateSync } from "node:zlib";

const root = path.resolve(process.argv[2] ?? "build/web/site");
const artifacts = path.resolve(process.argv[3] ?? "build/web-test");
const design = { width: 640, height: 960 };
const siteLimit = 3_000_000;
const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};
// What a browser fetches, each with its compressed copies.
const siteFiles = ["index.html", "manifest.webmanifest", "sw.js", "skyvault.js", "skyvault.wasm", "skyvault.data",
  "logo.png", "icon-192.png", "icon-512.png"];

// Set to publish a new version: the offline worker is sent with this added to its version. Set
// `board` to serve the page with that online board's address.
const published = { next: "", board: "" };

// Serves the site: the brotli or gzip copy when the browser takes it, a 304 for an unchanged file.
function serve() {
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    const name = url.pathname === "/" ? "/index.html" : decodeURIComponent(url.pathname);
    const file = path.join(root, path.normalize(name));
    // Only files inside the site are served.
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const info = await stat(file);
      const tag = `"${info.size}-${info.mtimeMs}${published.next}${name === "/index.html" ? published.board : ""}"`;
      const headers = { "Content-Type": types[path.extname(file)] ?? "application/octet-stream", ETag: tag,
        "Cache-Control": "no-cache", Vary: "Accept-Encoding" };
      if (request.headers["if-none-match"] === tag) {
        response.writeHead(304, headers).end();
        return;
      }
      const accepts = request.headers["accept-encoding"] ?? "";
      let body = null;
      for (const [encoding, suffix] of [["br", ".br"], ["gzip", ".gz"]]) {
        if (body || !accepts.includes(encoding)) continue;
        try {
          body = await readFile(file + suffix);
          headers["Content-Encoding"] = encoding;
        } catch {}
      }
      if (published.next && name === "/sw.js") {
        delete headers["Content-Encoding"];
        body = Buffer.from((await readFile(file, "utf8")).replace(/const VERSION = "([^"]*)"/, `const VERSION = "$1${published.next}"`));
      }
      if (published.board && name === "/index.html") {
        delete headers["Content-Encoding"];
        body = Buffer.from((await readFile(file, "utf8")).replace('var boardAddress = "";',
          `var boardAddress = "${published.board}";`));
      }
      body ??= await readFile(file);
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

async function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH ?? "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser", "chromium-headless-shell"]) {
      const candidate = path.join(dir || ".", name);
      try {
        await access(candidate, constants.X_OK);
        return candidate;
      } catch {}
    }
  }
  throw new Error("no chromium on PATH (install Debian's chromium, or set CHROMIUM)");
}

// The rows of a PNG screenshot (8-bit RGB or RGBA, not interlaced, as Chromium writes).
function pngRows(png) {
  const width = png.readUInt32BE(16), height = png.readUInt32BE(20);
  const channels = png[25] === 6 ? 4 : 3;
  const chunks = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at), type = png.toString("ascii", at + 4, at + 8);
    if (type === "IDAT") chunks.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const rows = [];
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let x = 0; x < stride; x++) {
      const left = x >= channels ? line[x - channels] : 0, up = previous[x];
      const upLeft = x >= channels ? previous[x - channels] : 0;
      let add = 0;
      if (filter === 1) add = left;
      else if (filter === 2) add = up;
      else if (filter === 3) add = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        add = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      line[x] = (line[x] + add) & 255;
    }
    rows.push(line);
    previous = line;
  }
  return { rows, channels };
}

// Distinct colours of a PNG screenshot.
function pngColours(png) {
  const { rows, channels } = pngRows(png);
  const colours = new Set();
  for (const line of rows)
    for (let x = 0; x < line.length; x += channels) colours.add((line[x] << 16) | (line[x + 1] << 8) | line[x + 2]);
  return colours.size;
}

// The mean brightness (0-255) of a PNG screenshot.
function pngBrightness(png) {
  const { rows, channels } = pngRows(png);
  let sum = 0, count = 0;
  for (const line of rows)
    for (let x = 0; x < line.length; x += channels, count++) sum += (line[x] + line[x + 1] + line[x + 2]) / 3;
  return count ? sum / count : 0;
}

const failures = [];
function check(ok, what) {
  console.log(`web-test: ${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures.push(what);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Evaluates in the page through the browser protocol without a user gesture (playwright's own
// evaluate lends one, which would let the sound start by itself).
async function read(cdp, expression) {
  const { result, exceptionDetails } = await cdp.send("Runtime.evaluate",
    { expression, userGesture: false, returnByValue: true, awaitPromise: true });
  return exceptionDetails ? undefined : result.value;
}

const stateExpression = `(() => { const m = window.skyvault;
  return m && m.calledRun && m.stateReport ? m.stateReport() : null; })()`;

async function waitForState(cdp, test, seconds, what) {
  const predicate = new Function("s", `return ${test};`);
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(100)) {
    const state = await read(cdp, stateExpression).catch(() => null);
    if (state && predicate(state)) return state;
  }
  check(false, what);
  return null;
}

// Design points (origin bottom-left) to page coordinates of the canvas.
async function pagePoint(page, x, y) {
  const box = await page.locator("#canvas").boundingBox();
  return { x: box.x + (x / design.width) * box.width, y: box.y + ((design.height - y) / design.height) * box.height };
}

// Polls a condition on the test's side (the page's console arrives a moment later).
async function until(test, seconds = 5) {
  for (let waited = 0; waited < seconds * 1000; waited += 100) {
    if (await test()) return true;
    await sleep(100);
  }
  return test();
}

// The game logs each tap's design point; true once `label`'s page logged one near (x, y).
function tappedAt(log, label, x, y) {
  return log.some((line) => {
    const point = new RegExp(`^\\[${label}\\] (-?[0-9.]+),(-?[0-9.]+)$`).exec(line);
    return point && Math.abs(Number(point[1]) - x) < 2 && Math.abs(Number(point[2]) - y) < 2;
  });
}

async function shot(page, name) {
  return page.screenshot({ path: path.join(artifacts, name) });
}

// A fresh page of its own context (its own storage and offline copy), its console kept in `log`.
async function openPage(browser, options, log, label) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  page.on("console", (message) => log.push(`[${label}] ${message.text()}`));
  page.on("pageerror", (error) => log.push(`[${label}] page error: ${error.message}`));
  const cdp = await context.newCDPSession(page);
  return { context, page, cdp };
}

// Milliseconds from the start of the navigation to the first frame the game reports.
async function firstFrame(page, cdp, address) {
  const started = Date.now();
  await page.goto(address, { waitUntil: "commit" });
  const state = await waitForState(cdp, "s.frame >= 1", 120, `the page at ${address} draws a frame`);
  return state ? Date.now() - started : null;
}

async function checkSite() {
  const names = (await readdir(root)).sort();
  const expected = siteFiles.flatMap((name) => [name, `${name}.br`, `${name}.gz`]).sort();
  const extra = names.filter((name) => !expected.includes(name));
  const missing = expected.filter((name) => !names.includes(name));
  check(extra.length === 0 && missing.length === 0,
    `the site holds only what a browser fetches${extra.length ? "; extra: " + extra.join(" ") : ""}` +
      `${missing.length ? "; missing: " + missing.join(" ") : ""}`);
  const sizes = {};
  for (const suffix of ["", ".gz", ".br"]) {
    sizes[suffix || "plain"] = 0;
    for (const name of siteFiles) sizes[suffix || "plain"] += (await stat(path.join(root, name + suffix)).catch(() => ({ size: 0 }))).size;
  }
  check(sizes[".gz"] <= siteLimit, `the site is at most ${siteLimit} bytes gzipped (${sizes.plain} bytes, ` +
    `${sizes[".gz"]} gzipped, ${sizes[".br"]} brotli)`);
}

const figures = [];
function figure(text) {
  console.log(`web-test: figure ${text}`);
  figures.push(text);
}

const noticeKind = (page) => page.evaluate(() => {
  const notice = document.getElementById("notice");
  return notice.className === "shown" ? notice.dataset.kind : "";
});

// A stand-in for the online board on loopback, as a browser meets it (cross-origin, with the
// preflight answered): its normal board holds one score. What the page asked of it goes to `asked`.
function fakeBoard(asked) {
  const server = createServer((request, response) => {
    asked.push(`${request.method} ${request.url}`);
    const headers = { "Access-Control-Allow-Origin": "*", "Access-Control-Allow-Methods": "GET, POST",
      "Access-Control-Allow-Headers": "Content-Type", "Content-Type": "application/json" };
    if (request.method === "OPTIONS") return response.writeHead(204, headers).end();
    if (request.method !== "GET") return response.writeHead(202, headers).end(JSON.stringify({ run: 1 }));
    const entries = request.url === "/v1/boards/normal" ? [{ run: 1, name: "ace", score: 4321 }] : [];
    response.writeHead(200, headers).end(JSON.stringify({ entries }));
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// Where the title's leaderboard button is, in design points (the top of its three buttons).
const rankingButton = { x: 570, y: 402 };

// Opens the leaderboard panel from the title (the tutorial done), pictures it, and closes it
// with a click or a touch; true when the page dimmed under the panel and came back after it.
async function leaderboardPanel(page, cdp, picture, closeByTouch) {
  if (!(await waitForState(cdp, "s.frame >= 120", 90, `the title runs before ${picture}`))) return false;
  const canvas = page.locator("#canvas");
  const before = pngBrightness(await canvas.screenshot());
  const button = await pagePoint(page, rankingButton.x, rankingButton.y);
  await page.mouse.click(button.x, button.y);
  await sleep(1500);
  const shown = pngBrightness(await canvas.screenshot({ path: path.join(artifacts, picture) }));
  if (closeByTouch) await page.touchscreen.tap(button.x, button.y);
  else await page.mouse.click(button.x, button.y);
  await sleep(500);
  const after = pngBrightness(await canvas.screenshot());
  return shown < before / 2 && after > before * 0.8;
}

// With an online board named in the page (boardAddress), the leaderboard panel shows its normal,
// raid and day's boards; without one, the local best scores.
async function boardPanels(page, cdp, url, log) {
  const asked = [];
  const board = await fakeBoard(asked);
  const address = `http://127.0.0.1:${board.address().port}`;
  check((await readFile(path.join(root, "index.html"), "utf8")).includes('var boardAddress = "";'),
    "the page has a boardAddress to set");
  // Served by the site's own server: a page the test made up would not be on loopback, and the
  // browser would keep it from the board there.
  published.board = address;
  const online = () => log.filter((line) => line.startsWith("[desktop] leaderboard online ")).length;
  try {
    await page.goto(url);
    const shown = await leaderboardPanel(page, cdp, "board-online.png", false);
    check(shown, "with a board set, the leaderboard panel covers the game and a click closes it");
    check(await until(() => log.includes("[desktop] leaderboard online normal 1 ace 4321")), "the panel reads the online normal board");
    check(asked.includes("GET /v1/boards/raid") && asked.some((line) => /^GET \/v1\/boards\/daily\/\d{4}-\d\d-\d\d$/.test(line)),
      `the panel asks for the raid and the day's boards too (${asked.filter((line) => line.startsWith("GET")).join(", ")})`);
  } finally {
    published.board = "";
  }
  try {
    const onlineBefore = online(), askedBefore = asked.length;
    await page.goto(url);
    const shown = await leaderboardPanel(page, cdp, "board-local.png", true);
    check(shown, "without a board, the leaderboard panel covers the game and a touch closes it");
    check(online() === onlineBefore && asked.length === askedBefore, "without a board, the panel asks no online board");
  } finally {
    board.close();
  }
}

// A player on a desktop-sized page: a new player's tutorial, then a run played with a key and a
// finger, a save that fails for a while, the profile kept over reloads, focus and a hidden tab.
async function desktopPage(browser, url, log) {
  // No offline copy here (the phone page tests it): the board test serves another index.html.
  const { context, page, cdp } = await openPage(browser,
    { viewport: { width: 1280, height: 800 }, hasTouch: true, serviceWorkers: "block" }, log, "desktop");
  try {
    const cold = await firstFrame(page, cdp, `${url}?autoplay=1`);
    if (cold !== null) figure(`first frame on loopback, nothing cached: ${cold} ms`);
    const title = await waitForState(cdp, "s.frame >= 120", 60, "the game starts and runs frames");
    if (title) {
      const picture = await page.locator("#canvas").screenshot({ path: path.join(artifacts, "title.png") });
      const colours = pngColours(picture);
      check(colours > 16, `the title frame is drawn (${colours} colours)`);
      await shot(page, "desktop.png");
      const loadLines = log.filter((line) => line.startsWith("[desktop]")).length;
      check(loadLines < 50 && !log.some((line) => /Animation : |ANIMATION NAME : /.test(line)),
        `a load is quiet without ?debug=1 (${loadLines} console lines)`);
    }
    const taught = await waitForState(cdp, "s.tutorialProgress === 9", 180, "a new player goes through the tutorial");
    if (taught) {
      check(true, "a new player goes through the how-to pages and the tutorial");
      await page.evaluate(() => window.skyvault.whenSaved());
      await boardPanels(page, cdp, url, log);
    }

    // The player alone now, in Korean: the finished tutorial survives the reload.
    await page.goto(`${url}?lang=8`);
    const back = await waitForState(cdp, "s.frame >= 60", 90, "the reloaded page runs");
    if (back) {
      check(back.tutorialProgress === 9, `the reload keeps the finished tutorial (${back.tutorialProgress})`);
      check(back.runStarted === false, "no run before the tap");
    }

    // The store refuses writes for a while (as a full quota does): the flush is tried again, the
    // player is told, and the saves go through once there is room.
    await page.evaluate(() => {
      const put = IDBObjectStore.prototype.put;
      window.keptPut = put;
      IDBObjectStore.prototype.put = function (...values) {
        const request = put.apply(this, values);
        this.transaction.abort();
        return request;
      };
      window.skyvault.FS.writeFile("/save/probe.txt", "kept");
      window.skyvault.persistFiles();
    });
    check((await page.evaluate(() => window.skyvault.whenSaved())) === false, "a refused save is reported as failed");
    check(await until(async () => (await noticeKind(page)) === "failing", 10), "the player is told progress cannot be saved");
    await shot(page, "save-failing.png");
    await page.evaluate(() => { IDBObjectStore.prototype.put = window.keptPut; });
    check(await until(async () => (await noticeKind(page)) === "saved", 10), "a retry saves once there is room, and says so");

    const start = await pagePoint(page, 320, 300);
    await page.mouse.click(start.x, start.y);
    const run = await waitForState(cdp, "s.runStarted === true && s.isGameOver === false", 30,
      "a click on the play area starts the run");
    if (run) {
      check(true, "a click on the play area starts the run");
      await page.locator("#canvas").screenshot({ path: path.join(artifacts, "run.png") });
      await page.keyboard.press("ArrowLeft");
      const keyed = await waitForState(cdp, `s.heroColumn !== ${run.heroColumn} || s.isGameOver`, 10,
        "the Left key moves the hero");
      if (keyed && !keyed.isGameOver) {
        check(keyed.heroColumn === run.heroColumn - 1, `the Left key moves the hero (column ${run.heroColumn} -> ${keyed.heroColumn})`);
        const right = await pagePoint(page, 540, 300);
        await page.touchscreen.tap(right.x, right.y);
        const touched = await waitForState(cdp, `s.heroColumn !== ${keyed.heroColumn} || s.isGameOver`, 10,
          "a touch moves the hero");
        if (touched && !touched.isGameOver)
          check(touched.heroColumn === keyed.heroColumn + 1, `a touch right of the hero moves it (column ${keyed.heroColumn} -> ${touched.heroColumn})`);
      }
      // Left alone, the hero is crushed; the run's best score and coins survive a reload.
      const over = await waitForState(cdp, "s.isGameOver === true", 90, "the run ends");
      if (over) {
        check(over.bestScore > 0, `the run leaves a best score (${over.bestScore})`);
        await page.locator("#canvas").screenshot({ path: path.join(artifacts, "over.png") });
        await sleep(4000);
        await page.locator("#canvas").screenshot({ path: path.join(artifacts, "finish-ko.png") });
        check(await page.evaluate(() => window.skyvault.whenSaved()), "the run's save is flushed");
        await page.reload();
        const again = await waitForState(cdp, "s.frame >= 60", 90, "the page runs after a second reload");
        if (again) {
          check(again.bestScore === over.bestScore, `the reload keeps the best score (${over.bestScore} -> ${again.bestScore})`);
          check(again.coin === over.coin, `the reload keeps the coins (${over.coin} -> ${again.coin})`);
          const probe = await page.evaluate(() => {
            try { return window.skyvault.FS.readFile("/save/probe.txt", { encoding: "utf8" }); } catch { return null; }
          });
          check(probe === "kept", "the file whose save was refused at first is kept");
          await page.locator("#canvas").screenshot({ path: path.join(artifacts, "reloaded.png") });
        }
      }
    }

    // The page losing focus, and the tab hiding, each send the host's pause.
    const pauses = () => log.filter((line) => line === "[desktop] CALLBACK PauseEngine").length;
    const resumes = () => log.filter((line) => line === "[desktop] CALLBACK ResumeEngine").length;
    let before = pauses();
    await page.evaluate(() => window.dispatchEvent(new FocusEvent("blur")));
    check(await until(() => pauses() > before), "losing focus pauses the game");
    const resumed = resumes();
    await page.evaluate(() => window.dispatchEvent(new FocusEvent("focus")));
    check(await until(() => resumes() > resumed), "regaining focus resumes it");
    before = pauses();
    await page.evaluate(() => {
      Object.defineProperty(document, "hidden", { value: true, configurable: true });
      Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    check(await until(() => pauses() > before), "a hidden tab pauses the game");
  } finally {
    await context.close();
  }
}

const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// A phone: one tap starts the sound, the canvas covers whole device pixels with nearest sampling,
// and once visited the game starts with the network off.
async function phonePage(browser, url, log) {
  const { context, page, cdp } = await openPage(browser, phone, log, "phone");
  try {
    await page.goto(url);
    if (!(await waitForState(cdp, "s.frame >= 60", 90, "the phone page runs"))) return;
    check((await read(cdp, "window.skyvault.audioState()")) === "suspended",
      "the sound waits for a gesture before the first tap (the autoplay rule holds)");
    const start = await pagePoint(page, 320, 300);
    await page.touchscreen.tap(start.x, start.y);
    check(await until(async () => (await read(cdp, "window.skyvault.audioState()")) === "running", 3),
      `one tap starts the sound (${await read(cdp, "window.skyvault.audioState()")})`);
    const box = await read(cdp, `(() => { const c = document.getElementById("canvas"), r = c.getBoundingClientRect();
      return { x: r.x * devicePixelRatio, y: r.y * devicePixelRatio, w: r.width * devicePixelRatio,
               h: r.height * devicePixelRatio, rendering: getComputedStyle(c).imageRendering }; })()`);
    // Layout keeps positions in 1/64 CSS pixels: a few hundredths of a device pixel off is whole.
    const whole = (v) => Math.abs(v - Math.round(v)) < 0.05;
    check(box.rendering === "pixelated" && [box.x, box.y, box.w, box.h].every(whole) && Math.round(box.w) >= 390 * 3 - 1,
      `the canvas fills the phone's width on whole device pixels, drawn pixelated (${box.w} x ${box.h} at ${box.x}, ${box.y}, ${box.rendering})`);
    check(await until(() => tappedAt(log, "phone", 320, 300)), "the tap reaches the game at its point on the phone");
    await shot(page, "phone.png");

    const controlled = await until(async () => (await read(cdp, "!!navigator.serviceWorker.controller")) === true, 30);
    check(controlled, "the offline copy is made during the first visit");
    // The test's contexts are private windows, which never install; anything else is the page's.
    const blockers = (await cdp.send("Page.getInstallabilityErrors")).installabilityErrors
      .map((error) => error.errorId).filter((id) => id !== "in-incognito");
    check(blockers.length === 0, `the game installs to a home screen${blockers.length ? ": " + blockers.join(" ") : ""}`);
    await context.setOffline(true);
    const reloaded = Date.now();
    await page.reload({ waitUntil: "commit" }).catch(() => {});
    const offline = await waitForState(cdp, "s.frame >= 1", 60, "a reload with the network off runs the game");
    if (offline) figure(`first frame from the offline copy, network off: ${Date.now() - reloaded} ms`);
    if (offline && (await waitForState(cdp, "s.frame >= 30", 30, "a reload with the network off runs the game"))) {
      const picture = await page.locator("#canvas").screenshot({ path: path.join(artifacts, "offline.png") });
      check(pngColours(picture) > 16, "a reload with the network off draws the game");
    }
    await context.setOffline(false);

    // A new version published: the browser's next check installs it, the older copy is deleted,
    // and the next visit runs it.
    published.next = "-next";
    await read(cdp, "navigator.serviceWorker.getRegistration().then((r) => r.update()).then(() => true, () => false)");
    const kept = () => read(cdp, "caches.keys().then((keys) => keys.join(' '))");
    check(await until(async () => /^skyvault-\S+-next$/.test((await kept()) ?? ""), 30),
      `a newly published version replaces the kept one (${await kept()})`);
    await page.reload({ waitUntil: "commit" });
    await waitForState(cdp, "s.frame >= 30", 60, "the new version runs");
    published.next = "";
  } finally {
    await context.close();
  }
}

// A browser that keeps nothing (no IndexedDB, or one that refuses to open, as in some private
// windows): the game starts and plays, and says progress will not be kept.
async function noStoragePage(browser, url, log, what, hide) {
  const { context, page, cdp } = await openPage(browser, phone, log, "no-storage");
  try {
    await context.addInitScript(hide);
    await page.goto(url);
    if (!(await waitForState(cdp, "s.frame >= 60", 90, `${what}, the game starts`))) return;
    check((await noticeKind(page)) === "none", `${what}, the page says progress will not be kept`);
    await shot(page, "no-progress.png");
    const start = await pagePoint(page, 320, 300);
    await page.touchscreen.tap(start.x, start.y);
    check(await until(() => tappedAt(log, "no-storage", 320, 300)), `${what}, a tap reaches the game`);
  } finally {
    await context.close();
  }
}

// Frames the browser shows a second, and game frames a second, over `seconds`.
const frameRate = (cdp, seconds) => read(cdp, `new Promise((done) => {
  const m = window.skyvault, started = performance.now(), first = m.stateReport().frame;
  let shown = 0;
  (function tick() {
    shown++;
    const spent = performance.now() - started;
    if (spent < ${seconds * 1000}) requestAnimationFrame(tick);
    else done({ shown: shown * 1000 / spent, game: (m.stateReport().frame - first) * 1000 / spent });
  })();
})`);

// A first visit over an emulated 10 Mbps, 40 ms link (the loading bar is pictured), then the
// frame rate of the built-in player's run with the CPU as it is and slowed four times.
async function slowLinkPage(browser, url, log) {
  const { context, page, cdp } = await openPage(browser, phone, log, "slow");
  try {
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions",
      { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 });
    const started = Date.now();
    await page.goto(`${url}?autoplay=1`, { waitUntil: "commit" });
    const showing = await until(async () =>
      (await read(cdp, `parseFloat(document.getElementById("fill").style.width || "0")`)) >= 20, 30);
    check(showing, "the loading bar fills while the data downloads");
    if (showing) await shot(page, "loading.png");
    const state = await waitForState(cdp, "s.frame >= 1", 120, "the page draws over the slow link");
    if (state) figure(`first frame over 10 Mbps, 40 ms, nothing cached: ${Date.now() - started} ms`);
    await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await waitForState(cdp, "s.frame >= 300", 60, "the built-in player plays");
    const normal = await frameRate(cdp, 4);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    const slowed = await frameRate(cdp, 4);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
    if (normal && slowed)
      figure(`frames a second (shown / game): ${normal.shown.toFixed(1)} / ${normal.game.toFixed(1)}, ` +
        `CPU slowed 4x: ${slowed.shown.toFixed(1)} / ${slowed.game.toFixed(1)}`);
  } finally {
    await context.close();
  }
}

async function main() {
  await mkdir(artifacts, { recursive: true });
  await checkSite();
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  // The browser's normal autoplay rule: sound starts only from a gesture.
  const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await chromium.launch({ executablePath: await findChromium(), headless: true, args });
  const log = [];
  try {
    await desktopPage(browser, url, log);
    await phonePage(browser, url, log);
    await noStoragePage(browser, url, log, "with IndexedDB refusing to open",
      () => { IDBFactory.prototype.open = () => { throw new DOMException("refused", "InvalidStateError"); }; });
    await noStoragePage(browser, url, log, "without IndexedDB",
      () => Object.defineProperty(window, "indexedDB", { value: undefined, configurable: true }));
    await slowLinkPage(browser, url, log);
    const errors = log.filter((line) => /page error|Aborted|exception/i.test(line));
    check(errors.length === 0, `no page errors${errors.length ? ": " + errors.slice(0, 3).join(" | ") : ""}`);
  } finally {
    await writeFile(path.join(artifacts, "console.log"), log.join("\n") + "\n");
    await writeFile(path.join(artifacts, "figures.txt"), figures.join("\n") + "\n");
    await browser.close();
    server.close();
  }
  if (failures.length) {
    console.log(`web-test: ${failures.length} failed (page console: ${path.join(artifacts, "console.log")})`);
    process.exit(1);
  }
  console.log("web-test: all passed");
}

main().catch((error) => {
  console.log(`web-test: FAIL ${error.message}`);
  process.exit(1);
});
