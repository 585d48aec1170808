// The page as a test opens it: in a browser context of its own (its own storage and service
// worker), with every uncaught error and console error collected, and downloads caught as files.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export const Phone = { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
export const Desktop = { width: 1280, height: 800 };

// The downloads of one browser context, each as { name, bytes } once complete.
class Downloads {
  #done = new Map(); // guid -> download
  #names = new Map(); // guid -> suggested file name
  #waiting = [];
  #taken = new Set();

  static async attach(browser, context) {
    const d = new Downloads();
    d.folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kex-web-downloads-'));
    d.cdp = await browser.target().createCDPSession();
    d.contextId = context.id;
    d.cdp.on('Browser.downloadWillBegin', (e) => d.#names.set(e.guid, e.suggestedFilename));
    d.cdp.on('Browser.downloadProgress', (e) => {
      if (e.state !== 'completed') return;
      d.#done.set(e.guid, { name: d.#names.get(e.guid), bytes: fs.readFileSync(path.join(d.folder, e.guid)) });
      d.#wake();
    });
    await d.cdp.send('Browser.setDownloadBehavior', {
      behavior: 'allowAndName',
      browserContextId: context.id,
      downloadPath: d.folder,
      eventsEnabled: true,
    });
    return d;
  }

  #wake() {
    for (const [guid, download] of this.#done) {
      if (this.#taken.has(guid) || this.#waiting.length === 0) continue;
      this.#taken.add(guid);
      this.#waiting.shift()(download);
    }
  }

  // The download that `action` starts; none within 30 s is a failure.
  async of(action) {
    let timer;
    const next = new Promise((resolve, reject) => {
      this.#waiting.push(resolve);
      timer = setTimeout(() => reject(new Error('no download within 30 s')), 30000);
    });
    await action();
    this.#wake();
    return next.finally(() => clearTimeout(timer));
  }

  // A download still being written when the test ends is refused the rest of its bytes first.
  async close() {
    await this.cdp.send('Browser.setDownloadBehavior', { behavior: 'deny', browserContextId: this.contextId });
    await this.cdp.detach();
    fs.rmSync(this.folder, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
}

// Opens the site at `query` ('?seed=5') and waits until the page says it is ready. Resolves to
// { page, context, downloads, problems, close() }; `problems` lists, as text, every uncaught
// error and console error of the page, each request to another address and each that failed.
export async function openPage(browser, url, { query = '', viewport = Desktop, context } = {}) {
  const ownContext = context === undefined;
  context ??= await browser.createBrowserContext();
  const downloads = await Downloads.attach(browser, context);
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(`uncaught: ${e.message ?? e}`));
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console: ${m.text()}`);
  });
  // Nothing may leave for another address, nor fail to arrive.
  page.on('request', (r) => {
    const to = new URL(r.url());
    if (!['blob:', 'data:'].includes(to.protocol) && to.origin !== new URL(url).origin) {
      problems.push(`request to another address: ${r.url()}`);
    }
  });
  page.on('requestfailed', (r) => problems.push(`failed: ${r.url()}: ${r.failure()?.errorText}`));
  await page.setViewport(viewport);
  await page.goto(url + query, { waitUntil: 'load' });
  await waitReady(page);
  return {
    page,
    context,
    downloads,
    problems,
    async close() {
      await downloads.close();
      await page.close();
      if (ownContext) await context.close();
    },
  };
}

async function waitReady(page) {
  await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 30000 });
}

// The sheet's 13 lines as the page shows them.
export async function sheet(page) {
  return page.$$eval('#Memo1 [data-line]', (lines) =>
    lines.sort((a, b) => Number(a.dataset.line) - Number(b.dataset.line)).map((l) => l.textContent),
  );
}
