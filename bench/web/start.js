// The page's start and its commands in headless Chromium on a throttled network and processor:
//   node bench/web/start.js SITE [LOADS] [REPEATS]
// Loads the page and its floor (the same page whose script is only an empty WebAssembly module
// built by em++) in turn, each in a fresh browser context with nothing cached, and prints the
// time from navigation to the first usable page (data-ready) of each, their medians and the
// median of the pairs' ratios. Then the time of each command, from its click to the sheet
// changed and to the start of the frame that shows it, under the same throttling. Run `npm ci`
// in tests/web first.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { launch } from '../../tests/web/support/browser.js';
import { serve } from '../../tests/web/support/server.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const [site, loads = '9', repeats = '25'] = process.argv.slice(2);
if (!site) {
  console.error('usage: node bench/web/start.js SITE [LOADS] [REPEATS]');
  process.exit(2);
}

// A fast 3G line as the page-speed tools define it, and a processor four times slower.
const Network = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const CpuSlowdown = 4;

// The site with its scripts and its preload replaced by an empty module's, which marks the page
// ready once the module runs.
function floorSite(folder) {
  const floor = fs.mkdtempSync(path.join(os.tmpdir(), 'kex-web-floor-'));
  fs.cpSync(folder, floor, { recursive: true });
  const env = { ...process.env, NODE_PATH: process.env.NODE_PATH ?? '/usr/share/nodejs' };
  execFileSync('em++', [
    '-O2', path.join(here, 'empty.cpp'), '-o', path.join(floor, 'floor.js'),
    '-sMODULARIZE=1', '-sEXPORT_NAME=KexFloor', '-sENVIRONMENT=web',
  ], { env, stdio: 'inherit' });
  fs.appendFileSync(path.join(floor, 'floor.js'),
    "\nKexFloor().then(() => { document.documentElement.dataset.ready = '1'; });\n");
  const index = path.join(floor, 'index.html');
  let html = fs.readFileSync(index, 'utf8');
  const scripts = /<script\b[^>]*\bsrc=[^>]*>\s*<\/script>/g;
  if (!scripts.test(html)) throw new Error(`${index}: no script to replace`);
  let first = true;
  html = html.replace(scripts, () => {
    const tag = first ? '<script src="floor.js" defer></script>' : '';
    first = false;
    return tag;
  });
  // Its own module preloaded in place of the core, which it would otherwise fetch beside its own.
  const preload = /href="kex\.wasm"/;
  if (!preload.test(html)) throw new Error(`${index}: no preload of kex.wasm`);
  html = html.replace(preload, 'href="floor.wasm"');
  fs.writeFileSync(index, html);
  return floor;
}

// A page in a context of its own, throttled, that notes when the document is marked ready and
// how long each command takes from its input event to the sheet's change.
async function throttledPage(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  const transfer = { bytes: 0 };
  cdp.on('Network.loadingFinished', (e) => { transfer.bytes += e.encodedDataLength; });
  await cdp.send('Network.emulateNetworkConditions', Network);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: CpuSlowdown });
  await page.setViewport({ width: 1280, height: 800 });
  await page.evaluateOnNewDocument(() => {
    // Before the document has its first element: the document itself is watched.
    new MutationObserver((_, observer) => {
      if (document.documentElement?.dataset.ready !== '1') return;
      window.kexReadyAt = performance.now();
      observer.disconnect();
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
    window.kexAnswers = [];
    let input = null;
    for (const type of ['click', 'change', 'input']) {
      document.addEventListener(type, (e) => { input = e.timeStamp; }, true);
    }
    document.addEventListener('DOMContentLoaded', () => {
      const memo = document.getElementById('Memo1');
      // The sheet changed, and the start of the frame that shows it.
      new MutationObserver(() => {
        if (input === null) return;
        const start = input;
        const answer = { changed: performance.now() - start };
        input = null;
        requestAnimationFrame(() => {
          answer.frame = performance.now() - start;
          window.kexAnswers.push(answer);
        });
      }).observe(memo, { subtree: true, childList: true, characterData: true, attributes: true });
    });
  });
  return { context, page, transfer };
}

// The time to data-ready and the bytes that came over the line until then.
async function readyTime(browser, url) {
  const { context, page, transfer } = await throttledPage(browser);
  try {
    await page.goto(url, { waitUntil: 'load', timeout: 120000 });
    await page.waitForFunction(() => window.kexReadyAt !== undefined, { timeout: 120000 });
    return { ms: await page.evaluate(() => window.kexReadyAt), bytes: transfer.bytes };
  } finally {
    await context.close();
  }
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const ms = (x) => `${x.toFixed(1)} ms`;
const kB = (x) => `${(x / 1000).toFixed(1)} kB`;

// The answer of one command: `act` does it, as a person would.
async function answer(page, act) {
  await page.evaluate(() => { window.kexAnswers.length = 0; });
  await act();
  await page.waitForFunction(() => window.kexAnswers.length > 0, { timeout: 10000 });
  return page.evaluate(() => window.kexAnswers[0]);
}

const browser = await launch();
const real = await serve(site, { gzip: true });
const floorFolder = floorSite(site);
const floor = await serve(floorFolder, { gzip: true });
try {
  const pairs = [];
  for (let i = 0; i < Number(loads); ++i) {
    // In turn, the order swapped each time, so that a drift of the machine falls on both.
    const [a, b] = i % 2 ? [floor, real] : [real, floor];
    const first = await readyTime(browser, `${a.url}?seed=1`);
    const second = await readyTime(browser, `${b.url}?seed=1`);
    const [p, f] = a === real ? [first, second] : [second, first];
    pairs.push({ page: p.ms, floor: f.ms });
    console.log(`load ${i + 1}: page ${ms(p.ms)} (${kB(p.bytes)}), floor ${ms(f.ms)} (${kB(f.bytes)}),` +
      ` ratio ${(p.ms / f.ms).toFixed(2)}`);
  }
  const pageMedian = median(pairs.map((p) => p.page));
  const floorMedian = median(pairs.map((p) => p.floor));
  console.log(`start to data-ready, fast 3G and ${CpuSlowdown}x slower processor, ${pairs.length} loads each:`);
  console.log(`  page ${ms(pageMedian)}, floor ${ms(floorMedian)}, page / floor ${(pageMedian / floorMedian).toFixed(2)},` +
    ` median of the pairs' ratios ${median(pairs.map((p) => p.page / p.floor)).toFixed(2)} (goal: at most 1.5)`);

  const { context, page } = await throttledPage(browser);
  await page.goto(`${real.url}?seed=1`, { waitUntil: 'load', timeout: 120000 });
  await page.waitForFunction(() => window.kexReadyAt !== undefined, { timeout: 120000 });
  const { commands } = await import('./commands.js');
  console.log(`each command, from its input to the sheet changed and to the start of the frame that shows it,` +
    ` ${repeats} times (goal: under 16 ms):`);
  for (const [name, prepare, act] of commands) {
    const answers = [];
    for (let i = 0; i < Number(repeats); ++i) {
      await prepare(page);
      answers.push(await answer(page, () => act(page)));
    }
    const changed = answers.map((a) => a.changed);
    const frame = answers.map((a) => a.frame);
    console.log(`  ${name}: changed median ${ms(median(changed))}, highest ${ms(Math.max(...changed))};` +
      ` its frame median ${ms(median(frame))}, highest ${ms(Math.max(...frame))}`);
  }
  await context.close();
} finally {
  await browser.close();
  await real.close();
  await floor.close();
  fs.rmSync(floorFolder, { recursive: true, force: true });
}
