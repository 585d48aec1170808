// Headless Chromium for the tests and the benchmark: the system's own executable, a profile of
// its own that is removed afterwards, and nothing that talks to the network by itself.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

// KEX_CHROMIUM, or the first of these names on PATH.
export function chromiumPath() {
  if (process.env.KEX_CHROMIUM) return process.env.KEX_CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error('no Chromium: install the package chromium or set KEX_CHROMIUM');
}

// Resolves to the browser; its close() also removes the profile.
export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kex-web-'));
  const args = [
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
  ];
  // Chromium's sandbox refuses to start as root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  // Chromium writes a download's name in the locale's encoding, and names it "download" where the
  // name does not fit: on a machine with no locale set, the browser gets the one a desktop has.
  const locale = process.env.LC_ALL || process.env.LC_CTYPE || process.env.LANG || '';
  const env = /utf-?8/i.test(locale) ? process.env : { ...process.env, LC_ALL: 'C.UTF-8' };
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, env, userDataDir: profile, pipe: true });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try {
      await close();
    } finally {
      fs.rmSync(profile, { recursive: true, force: true });
    }
  };
  return browser;
}
