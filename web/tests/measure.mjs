// The figures of the README's browser table, measured in Debian's headless
// chromium on build/web (or WEB_DIR): the page's download size with gzip, the
// time from navigation to the first lobby frame, and the frames per second of
// a level-90 match played by the built-in player, drawn at 720x1560.
// Usage: node measure.mjs   (after scripts/web build)
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';

const webDir = resolve(process.env.WEB_DIR ?? new URL('../../build/web', import.meta.url).pathname);
let gzipped = 0;
for (const name of readdirSync(webDir)) gzipped += gzipSync(readFileSync(join(webDir, name)), { level: 9 }).length;

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const server = createServer((request, response) => {
  const file = join(webDir, new URL(request.url, 'http://x').pathname.replace(/\/$/, '/index.html'));
  try {
    const body = readFileSync(file);
    response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream' }).end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const base = `http://127.0.0.1:${server.address().port}/`;
const args = ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
              '--disable-component-update', '--disable-sync', '--no-first-run'];
if (process.getuid() === 0) args.push('--no-sandbox');
const executablePath = execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
const browser = await chromium.launch({ executablePath, headless: true, args });

async function open(query) {
  const context = await browser.newContext({ viewport: { width: 360, height: 780 }, deviceScaleFactor: 2 });
  const page = await context.newPage();
  await page.goto(base + query);
  await page.waitForFunction(() => window.shadowshotStarted !== undefined, null, { timeout: 120000 });
  return { context, page };
}

// The first frame is drawn in the animation frame after the game has started.
const lobby = await open('');
const firstFrame = await lobby.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done(performance.now()))));
await lobby.context.close();

const match = await open('?autoplay=1&level=90');
await match.page.waitForTimeout(3000);
const fps = await match.page.evaluate(() => new Promise((done) => {
  let frames = 0;
  const start = performance.now();
  const count = () => {
    ++frames;
    if (performance.now() - start < 10000) requestAnimationFrame(count);
    else done(frames / ((performance.now() - start) / 1000));
  };
  requestAnimationFrame(count);
}));
await match.context.close();
await browser.close();
server.close();
console.log(`download (gzip -9): ${(gzipped / 1e6).toFixed(2)} MB`);
console.log(`first lobby frame: ${(firstFrame / 1000).toFixed(2)} s after navigation`);
console.log(`level-90 match: ${fps.toFixed(1)} frames per second`);
