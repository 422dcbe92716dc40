// Loads build/web/ in headless Chromium (Debian's, from PATH or $CHROMIUM) through playwright-core,
// served from a loopback HTTP server of its own: the title frame must be drawn, a tap must start
// a run, keys and touches must reach the game, and a reload must keep the profile. Pictures of the
// page go to build/web-test/. Exits non-zero with one line per failure.
import { chromium } from "playwright-core";
import { createServer } from "node:http";
import { readFile, mkdtemp, rm, mkdir, writeFile, access } from "node:fs/promises";
import { constants } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { inflateSync } from "node:zlib";

const root = path.resolve(process.argv[2] ?? "build/web");
const artifacts = path.resolve(process.argv[3] ?? "build/web-test");
const design = { width: 640, height: 960 };
const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
};

function serve() {
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    const name = url.pathname === "/" ? "/index.html" : decodeURIComponent(url.pathname);
    const file = path.join(root, path.normalize(name));
    // Only files inside build/web/ are served.
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" });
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

// Distinct colours of a PNG screenshot (8-bit RGB or RGBA, not interlaced, as Chromium writes).
function pngColours(png) {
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
  const colours = new Set();
  for (const line of rows)
    for (let x = 0; x < stride; x += channels) colours.add((line[x] << 16) | (line[x + 1] << 8) | line[x + 2]);
  return colours.size;
}

const failures = [];
function check(ok, what) {
  console.log(`web-test: ${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures.push(what);
}

async function waitForState(page, test, seconds, what) {
  try {
    await page.waitForFunction(
      (source) => {
        const m = window.skyvault;
        if (!m || !m.calledRun || !m.stateReport) return false;
        const state = m.stateReport();
        return state !== null && new Function("s", `return ${source};`)(state);
      },
      test,
      { timeout: seconds * 1000, polling: 200 },
    );
  } catch {
    check(false, what);
    return null;
  }
  return page.evaluate(() => window.skyvault.stateReport());
}

// Design points (origin bottom-left) to page coordinates of the canvas.
async function pagePoint(page, x, y) {
  const box = await page.locator("#canvas").boundingBox();
  return { x: box.x + (x / design.width) * box.width, y: box.y + ((design.height - y) / design.height) * box.height };
}

// Polls a condition on the test's side (the page's console arrives a moment later).
async function until(test, seconds = 5) {
  for (let waited = 0; waited < seconds * 1000; waited += 100) {
    if (test()) return true;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return test();
}

async function startRun(page, what, picture) {
  const start = await pagePoint(page, 320, 300);
  await page.mouse.click(start.x, start.y);
  const run = await waitForState(page, "s.runStarted === true && s.isGameOver === false", 30, what);
  if (run) {
    check(true, what);
    await page.locator("#canvas").screenshot({ path: path.join(artifacts, picture) });
  }
  return run;
}

async function main() {
  await mkdir(artifacts, { recursive: true });
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = await mkdtemp(path.join(tmpdir(), "skyvault-chromium-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: await findChromium(),
    headless: true,
    args,
    viewport: { width: 480, height: 720 },
    hasTouch: true,
  });
  const log = [];
  try {
    const page = context.pages()[0] ?? (await context.newPage());
    page.on("console", (message) => log.push(message.text()));
    page.on("pageerror", (error) => log.push(`page error: ${error.message}`));

    await page.goto(url);
    const title = await waitForState(page, "s.frame >= 120", 60, "the game starts and runs frames");
    if (title) {
      const picture = await page.locator("#canvas").screenshot({ path: path.join(artifacts, "title.png") });
      const colours = pngColours(picture);
      check(colours > 16, `the title frame is drawn (${colours} colours)`);
      check(title.runStarted === false, "no run before the tap");
    }

    // The mouse is touch 0: a click on the play area starts the run; left alone, the hero
    // scores one row and falls.
    await startRun(page, "a click on the play area starts the run", "run.png");
    const over = await waitForState(page, "s.isGameOver === true", 90, "the run ends");
    if (over) {
      check(over.bestScore > 0, `the run leaves a best score (${over.bestScore})`);
      await page.locator("#canvas").screenshot({ path: path.join(artifacts, "over.png") });
      await page.evaluate(() => window.skyvault.whenSaved());
      await page.reload();
      const again = await waitForState(page, "s.frame >= 60", 90, "the reloaded page runs");
      if (again) {
        check(again.bestScore === over.bestScore, `the reload keeps the best score (${over.bestScore} -> ${again.bestScore})`);
        check(again.coin === over.coin, `the reload keeps the coins (${over.coin} -> ${again.coin})`);
        await page.locator("#canvas").screenshot({ path: path.join(artifacts, "reloaded.png") });
      }
    }

    // A second run, played with a key and a finger as on a phone.
    const run = await startRun(page, "a click starts a run after the reload", "second-run.png");
    if (run) {
      await page.keyboard.press("ArrowLeft");
      const keyed = await waitForState(page, `s.heroColumn !== ${run.heroColumn} || s.isGameOver`, 10,
        "the Left key moves the hero");
      if (keyed && !keyed.isGameOver) {
        check(keyed.heroColumn === run.heroColumn - 1, `the Left key moves the hero (column ${run.heroColumn} -> ${keyed.heroColumn})`);
        const right = await pagePoint(page, 540, 300);
        await page.touchscreen.tap(right.x, right.y);
        const touched = await waitForState(page, `s.heroColumn !== ${keyed.heroColumn} || s.isGameOver`, 10,
          "a touch moves the hero");
        if (touched && !touched.isGameOver)
          check(touched.heroColumn === keyed.heroColumn + 1, `a touch right of the hero moves it (column ${keyed.heroColumn} -> ${touched.heroColumn})`);
      }
      // The page losing focus, and the tab hiding, each send the host's pause.
      const pauses = () => log.filter((line) => line === "CALLBACK PauseEngine").length;
      const resumes = () => log.filter((line) => line === "CALLBACK ResumeEngine").length;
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
    }
    const errors = log.filter((line) => /page error|Aborted|exception/i.test(line));
    check(errors.length === 0, `no page errors${errors.length ? ": " + errors.slice(0, 3).join(" | ") : ""}`);
  } finally {
    await writeFile(path.join(artifacts, "console.log"), log.join("\n") + "\n");
    await context.close();
    server.close();
    await rm(profile, { recursive: true, force: true });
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
