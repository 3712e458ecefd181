// Plays the browser build in headless Chromium (SwiftShader's WebGL): the page loads and shows
// the main screen, the music (fetched after the start) arrives and plays, a touch on the start
// area enters level 1, a drag moves the ship, the level is
// won by the autoplay (?autoplay=true) and the result shows, a reload keeps the unlocked level, and
// the frames per second of level 30 are printed. Screenshots of the main screen, a level and the
// result go to the output folder, at a phone's size and a desktop's.
//
//   node browser-test.mjs BUILD_DIR OUT_DIR      (BUILD_DIR holds index.html and skysplit.*)
import { createServer } from 'node:http';
import { readFile, mkdir, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, extname, resolve } from 'node:path';
import puppeteer from 'puppeteer-core';

const [buildDir, outDir] = [resolve(process.argv[2] || '../../build/web/app'), resolve(process.argv[3] || '/tmp/skysplit-web-test')];
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const kWorld = { width: 10.8, height: 19.2 };
const kPhone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const kDesktop = { width: 1280, height: 800, deviceScaleFactor: 1 };

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
  return ok;
}
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

function serve(root) {
  const server = createServer(async (request, response) => {
    const path = new URL(request.url, 'http://x').pathname.replace(/^\/$/, '/index.html');
    try {
      const body = await readFile(join(root, path.replace(/\.\.+/g, '')));
      response.writeHead(200, { 'Content-Type': kTypes[extname(path)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

/// The game as the page's tests see it: fields of nodes, where clicks land, touches in world units.
class Game {
  constructor(page) { this.page = page; }

  field(path, name) {
    return this.page.evaluate((p, f) => Module.ccall('skysplit_field', 'string', ['string', 'string'], [p, f]), path, name);
  }

  async waitFor(path, name, wanted, seconds) {
    const until = Date.now() + seconds * 1000;
    let last = '';
    while (Date.now() < until) {
      last = await this.field(path, name).catch(() => '');
      if (last === String(wanted)) return true;
      await sleep(200);
    }
    console.log(`     ${path} ${name}: wanted ${wanted}, last ${last}`);
    return false;
  }

  /// World units to the page's CSS pixels, through the letterbox of the 9:16 picture in the canvas.
  async toPage(x, y) {
    const box = await this.page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    const aspect = kWorld.width / kWorld.height;
    const width = Math.min(box.width, box.height * aspect), height = width / aspect;
    const left = box.left + (box.width - width) / 2, top = box.top + (box.height - height) / 2;
    return { x: left + (x / kWorld.width + 0.5) * width, y: top + (0.5 - y / kWorld.height) * height };
  }

  async touch(type, x, y) {
    const at = await this.toPage(x, y);
    const points = type === 'touchEnd' ? [] : [{ x: at.x, y: at.y, id: 1 }];
    // One session for the page: the browser keeps a touch's state in it from start to end.
    this.session ??= await this.page.target().createCDPSession();
    await this.session.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }

  async tap(path) {
    const point = await this.page.evaluate((p) => Module.ccall('skysplit_click_point', 'string', ['string'], [p]), path);
    if (!point) return false;
    const [x, y] = point.split(' ').map(Number);
    await this.touch('touchStart', x, y);
    await sleep(80);
    await this.touch('touchEnd', x, y);
    await sleep(300);
    return true;
  }
}

async function open(browser, viewport, query) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.on('pageerror', (error) => console.log(`     page error: ${error.message}`));
  page.on('console', (message) => {
    if (/error|abort|warning/i.test(message.text())) console.log(`     console: ${message.text()}`);
  });
  await page.goto(`${base}/index.html${query}`);
  await page.waitForFunction(() => window.Module && Module.gameStarted, { timeout: 60000 });
  return { page, game: new Game(page) };
}

async function shot(page, name) {
  await page.screenshot({ path: join(outDir, name) });
}

async function closeLoginReward(game) {
  if ((await game.field('Canvas/View_loginReward', 'active')) === 'true') await game.tap('Canvas/View_loginReward/panel/bt_close');
}

// What may come over a screen on its own: the login reward, the touch tutorial (when the finger
// is off) and a role box's offer (it can be given up after 2 s).
async function dismissOverlays(game) {
  const overlays = [['Canvas/View_loginReward', 'Canvas/View_loginReward/panel/bt_close'],
                    ['Canvas/View_teach', 'Canvas/View_teach/panel/bt'],
                    ['Canvas/View_GetRole', 'Canvas/View_GetRole/box/btn_give_up']];
  for (let round = 0; round < 3; round++) {
    for (const [panel, button] of overlays) {
      if ((await game.field(panel, 'active')) !== 'true') continue;
      await game.tap(button);
      await sleep(700);
    }
  }
}

async function countFrames(page, seconds) {
  return page.evaluate((s) => new Promise((done) => {
    let frames = 0;
    const start = performance.now();
    const tick = (now) => {
      frames++;
      if (now - start < s * 1000) requestAnimationFrame(tick);
      else done(frames / ((now - start) / 1000));
    };
    requestAnimationFrame(tick);
  }), seconds);
}

await mkdir(outDir, { recursive: true });
const server = await serve(buildDir);
const base = `http://127.0.0.1:${server.address().port}`;
const profile = await mkdtemp(join(tmpdir(), 'skysplit-chromium-'));
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: 'new',
  userDataDir: profile,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required',
         '--disable-background-timer-throttling', '--disable-renderer-backgrounding'],
});
try {
  // A phone: the main screen, the start touch, a drag, a level.
  {
    const { page, game } = await open(browser, kPhone, '');
    // The title card stays over the main screen until the opening sequence ends.
    check(await game.waitFor('Canvas/View_main', 'active', 'true', 30) && await game.waitFor('Canvas/LogoPanel', 'active', 'false', 30),
          'the page loads and shows the main screen');
    await sleep(1500);
    await shot(page, 'phone-main.png');
    check(await game.waitFor('God', 'musicPlaying', 'true', 30) && (await game.field('God', 'music')) === 'bgmusic',
          'the music, fetched after the start, arrives and plays');
    await closeLoginReward(game);
    check((await game.field('Canvas/View_main', 'level')) === '1', 'a fresh save starts at level 1');
    await game.tap('Canvas/View_main/startObj');
    check(await game.waitFor('God', 'leveling', 'true', 10) && (await game.field('God', 'levelNumber')) === '1',
          'a touch on the start area enters level 1');
    if ((await game.field('Canvas/View_teach', 'active')) === 'true') await game.tap('Canvas/View_teach/panel/bt');
    await sleep(500);
    const ship = 'Player_Role_Tom';
    const before = Number(await game.field(ship, 'x'));
    const y = Number(await game.field(ship, 'y'));
    await game.touch('touchStart', 0, y);
    for (let step = 1; step <= 10; step++) {
      await game.touch('touchMove', -0.25 * step, y);
      await sleep(30);
    }
    await sleep(300);
    const after = Number(await game.field(ship, 'x'));
    await shot(page, 'phone-level1.png');
    await game.touch('touchEnd', -2.5, y);
    check(after < before - 1.5, `a touch drag moves the ship (x ${before} -> ${after})`);
    await page.close();
  }

  // The autoplay wins level 1; the result shows; collecting it unlocks level 2. A ship with no
  // upgrades loses level 1 now and then (about one seed in forty headless, and a browser's frame
  // times make every run its own): a lost level is played again on a fresh page, three times at most.
  {
    let page = null, game = null, won = false;
    for (let attempt = 1; attempt <= 3 && !won; attempt++) {
      if (page) await page.close();
      ({ page, game } = await open(browser, kPhone, '?autoplay=true&level=1'));
      let settle = '0';
      for (const until = Date.now() + 240000; Date.now() < until && settle !== '1' && settle !== '2'; await sleep(200))
        settle = await game.field('God', 'levelSettle').catch(() => '0');
      won = settle === '1';
      if (!won) console.log(`     attempt ${attempt}: level 1 not won (settled ${settle})`);
    }
    check(won && (await game.waitFor('Canvas/View_over', 'active', 'true', 10)) &&
          (await game.field('Canvas/View_over', 'win')) === 'true', 'the autoplay wins level 1 and the result screen shows');
    await sleep(2500);
    await dismissOverlays(game);
    await shot(page, 'phone-result.png');
    await game.tap('Canvas/View_over/panel/bt_get');
    await sleep(1000);
    await dismissOverlays(game);
    check(await game.waitFor('Canvas/View_main', 'level', '2', 10), 'collecting the result unlocks level 2');
    // Give the browser's storage the save the collect made.
    await page.waitForFunction(() => (Module.savesStored || 0) > 0, { timeout: 10000 }).catch(() => {});
    await sleep(1500);
    await page.close();
  }

  // A reload (the same browser profile) keeps it.
  {
    const { page, game } = await open(browser, kPhone, '');
    await game.waitFor('Canvas/View_main', 'active', 'true', 30);
    check(await game.waitFor('Canvas/View_main', 'level', '2', 10), 'a reload keeps the unlocked level');
    await page.close();
  }

  // Level 5 at both sizes (they should look alike), then the frame rate of level 30.
  for (const [name, viewport] of [['phone', kPhone], ['desktop', kDesktop]]) {
    const { page, game } = await open(browser, viewport, '?autoplay=true&level=5');
    await game.waitFor('God', 'leveling', 'true', 20);
    await sleep(1500);
    await closeLoginReward(game);
    await sleep(4500);
    await shot(page, `${name}-level5.png`);
    if (name === 'desktop') {
      await page.goto(`${base}/index.html`);
      await page.waitForFunction(() => window.Module && Module.gameStarted, { timeout: 60000 });
      await game.waitFor('Canvas/View_main', 'active', 'true', 30);
      await game.waitFor('Canvas/LogoPanel', 'active', 'false', 30);
      await sleep(1500);
      await shot(page, 'desktop-main.png');
    }
    await page.close();
  }
  {
    const { page, game } = await open(browser, kPhone, '?autoplay=true&level=30');
    check(await game.waitFor('God', 'levelNumber', '30', 20), 'level 30 starts from the address');
    await sleep(3000);
    const fps = await countFrames(page, 10);
    console.log(`     level 30: ${fps.toFixed(1)} frames per second over 10 s (headless, SwiftShader)`);
    check(fps > 5, 'level 30 runs');
    await shot(page, 'phone-level30.png');
    await page.close();
  }
} finally {
  await browser.close();
  server.close();
  await rm(profile, { recursive: true, force: true });
}
console.log(failures === 0 ? 'browser test: all passed' : `browser test: ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
