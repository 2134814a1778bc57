// The browser build (build/web, made by `scripts/web build`) played in Debian's
// chromium, headless, with no network: the page is served from 127.0.0.1.
// WEB_DIR names another build folder; CHROMIUM another browser binary.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, resolve } from 'node:path';
import { inflateSync } from 'node:zlib';
import { chromium } from 'playwright-core';

const webDir = resolve(process.env.WEB_DIR ?? new URL('../../build/web', import.meta.url).pathname);
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

let server;
let base;
let browser;
let profile;

before(async () => {
  server = createServer((request, response) => {
    const file = join(webDir, new URL(request.url, 'http://x').pathname.replace(/\/$/, '/index.html'));
    try {
      const body = readFileSync(file);
      response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  base = `http://127.0.0.1:${server.address().port}/`;
  const executablePath = process.env.CHROMIUM ?? execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
  profile = mkdtempSync(join(tmpdir(), 'shadowshot-chromium-'));
  const args = ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
                '--autoplay-policy=user-gesture-required'];
  if (process.getuid() === 0) args.push('--no-sandbox');
  browser = await chromium.launch({ executablePath, headless: true, args });
});

after(async () => {
  await browser?.close();
  server?.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

// A phone in portrait: 9:19.5, touch, a device pixel ratio of 2 (1 draws faster).
async function openPhone(query = '', deviceScaleFactor = 2, initScript = null) {
  const context = await browser.newContext({ viewport: { width: 360, height: 780 }, deviceScaleFactor,
                                             hasTouch: true, isMobile: true });
  if (initScript) await context.addInitScript(initScript);
  const page = await context.newPage();
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  page.on('pageerror', (error) => lines.push('page error: ' + error.message));
  await page.goto(base + query);
  return { context, page, lines };
}

async function waitForLine(lines, pattern, timeout) {
  const end = Date.now() + timeout;
  for (;;) {
    const found = lines.find((line) => pattern.test(line));
    if (found) return found;
    if (Date.now() > end) assert.fail(`no line matched ${pattern} within ${timeout} ms; the page said:\n${lines.join('\n')}`);
    await new Promise((done) => setTimeout(done, 100));
  }
}

async function waitForStart(page, lines) {
  try {
    await page.waitForFunction(() => window.shadowshotStarted !== undefined, null, { timeout: 60000 });
  } catch (error) {
    assert.fail(`the game did not start: ${error.message}\n${lines.join('\n')}`);
  }
  // A few frames after the first scene is built.
  await page.waitForTimeout(1500);
}

// RGBA pixels of a PNG (8-bit RGB or RGBA, not interlaced: what chromium writes).
function decodePng(buffer) {
  let offset = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('ascii', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = { 2: 3, 6: 4 }[body[9]];
      assert.ok(body[8] === 8 && channels, 'an 8-bit RGB or RGBA PNG');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const out = Buffer.alloc(width * height * 4);
  const prev = Buffer.alloc(stride);
  const row = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    raw.copy(row, 0, y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? row[i - channels] : 0, b = prev[i], c = i >= channels ? prev[i - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      row[i] = (row[i] + predictor) & 255;
    }
    row.copy(prev);
    for (let x = 0; x < width; ++x) {
      for (let k = 0; k < 3; ++k) out[(y * width + x) * 4 + k] = row[x * channels + k];
      out[(y * width + x) * 4 + 3] = channels === 4 ? row[x * channels + 3] : 255;
    }
  }
  return { width, height, pixels: out };
}

// How many 8x8 blocks of two screenshots differ visibly.
function changedBlocks(a, b) {
  let changed = 0;
  for (let by = 0; by + 8 <= a.height; by += 8) {
    for (let bx = 0; bx + 8 <= a.width; bx += 8) {
      let difference = 0;
      for (let y = by; y < by + 8; ++y)
        for (let x = bx; x < bx + 8; ++x)
          for (let k = 0; k < 3; ++k) difference += Math.abs(a.pixels[(y * a.width + x) * 4 + k] - b.pixels[(y * b.width + x) * 4 + k]);
      if (difference > 64 * 3 * 24) ++changed;
    }
  }
  return changed;
}

async function screenshot(page, name) {
  const png = await page.screenshot({ path: process.env.SCREENSHOT_DIR ? join(process.env.SCREENSHOT_DIR, name) : undefined });
  return decodePng(png);
}

// Drags a finger from `from` to `to` (CSS pixels) in steps, as a player aims.
async function drag(page, from, to) {
  const cdp = await page.context().newCDPSession(page);
  const point = (t) => [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(0) });
  for (let i = 1; i <= 12; ++i) {
    await page.waitForTimeout(30);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(i / 12) });
  }
  await page.waitForTimeout(100);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

test('the lobby fills a portrait phone screen, and a touch drag on the joystick launches the shot', async () => {
  const { context, page, lines } = await openPhone();
  await waitForStart(page, lines);
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { width: c.width, height: c.height, css: c.getBoundingClientRect().toJSON() };
  });
  assert.deepEqual([canvas.css.width, canvas.css.height], [360, 780], 'the canvas fills the screen');
  assert.deepEqual([canvas.width, canvas.height], [720, 1560], 'drawn at the device pixel ratio');
  assert.equal(await page.evaluate(() => document.getElementById('loading').style.display), 'none');

  const lobby = await screenshot(page, 'lobby.png');
  const colours = new Set();
  for (let i = 0; i < lobby.pixels.length; i += 4 * 97) colours.add(lobby.pixels.readUInt32BE(i));
  assert.ok(colours.size > 50, `the lobby shows a picture, not a blank screen (${colours.size} colours)`);

  // A first run asks the player's age: slide to about 30 and press OK, by touch.
  await drag(page, { x: 47, y: 452 }, { x: 130, y: 452 });
  await page.touchscreen.tap(180, 526);
  await page.waitForTimeout(800);
  const gatePassed = await screenshot(page, 'lobby-open.png');
  assert.ok(changedBlocks(lobby, gatePassed) > 200, 'the age dialog has gone');

  // The joystick sits at the bottom: pull back from it and let go.
  await drag(page, { x: 180, y: 680 }, { x: 180, y: 760 });
  await page.waitForTimeout(400);
  const flying = await screenshot(page, 'match.png');
  await page.waitForTimeout(300);
  const later = await screenshot(page, 'match-later.png');
  assert.ok(changedBlocks(gatePassed, flying) > 200, 'the match started: the lobby panels are gone');
  assert.ok(changedBlocks(flying, later) > 4, 'the shot moves between two frames of the match');

  // Hidden (another app in front), the game pauses and its save goes to the browser's storage at once.
  const syncs = await page.evaluate(() => Module.shadowshotStorage.syncs);
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  assert.ok(await page.evaluate(() => Module.shadowshotStorage.syncs) > syncs, 'saved on pause');
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });

  // A rotation to landscape keeps a 9:16 column in the middle.
  await page.setViewportSize({ width: 780, height: 360 });
  await page.waitForTimeout(500);
  const turned = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { width: c.width, height: c.height, css: c.getBoundingClientRect().toJSON() };
  });
  assert.deepEqual([turned.css.width, turned.css.height], [203, 360]);
  assert.deepEqual([turned.width, turned.height], [406, 720], 'the game draws at the new size');
  assert.ok(!lines.some((line) => /page error|Aborted/.test(line)), lines.join('\n'));
  await context.close();
});

test('autoplay plays its matches to the summary line, and a reload continues from the saved level', async () => {
  const { context, page, lines } = await openPhone('?autoplay=3&seed=1', 1);
  const summary = await waitForLine(lines, /^autoplay: \d+ won, \d+ lost of 3$/, 480000);
  const results = lines.filter((line) => /^match \d+: level \d+ (won|lost) in /.test(line));
  assert.equal(results.length, 3, lines.join('\n'));
  assert.equal(summary, 'autoplay: 3 won, 0 lost of 3');
  assert.match(results[2], /^match 3: level 3 won/);
  // The last save has reached the browser's storage.
  await page.waitForFunction(() => Module.shadowshotStorage && !Module.shadowshotStorage.syncing);

  lines.length = 0;
  await page.goto(base + '?autoplay=1&seed=1');
  const next = await waitForLine(lines, /^match 1: level \d+/, 240000);
  assert.match(next, /^match 1: level 4 /, 'the next match is the level after the three won');
  await context.close();
});

test('with the browser storage blocked the game plays on and says once that progress cannot be saved', async () => {
  // As a browser that refuses storage to the page (private mode, a policy) answers.
  const blocked = () => {
    IDBFactory.prototype.open = function () { throw new DOMException('storage is blocked', 'SecurityError'); };
  };
  const { context, page, lines } = await openPhone('?autoplay=1&seed=1', 1, blocked);
  const summary = await waitForLine(lines, /^autoplay: \d+ won, \d+ lost of 1$/, 240000);
  assert.equal(summary, 'autoplay: 1 won, 0 lost of 1', lines.join('\n'));
  assert.ok(lines.some((line) => /Browser storage: the kept files cannot be read/.test(line)), lines.join('\n'));
  const told = lines.filter((line) => /Your progress cannot be saved right now\. The game's data folder cannot be written\./.test(line));
  assert.equal(told.length, 1, lines.join('\n'));
  assert.ok(!lines.some((line) => /page error|Aborted/.test(line)), lines.join('\n'));
  await context.close();
});
