// The page in headless Chromium, driven as a person drives it, against the native kexgen for the
// same seed. One browser and one server for the whole run; each test has a context of its own.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import axe from 'axe-core';

import { launch } from './support/browser.js';
import * as kex from './support/kex.js';
import { kexgen, kexgenRefusal } from './support/kexgen.js';
import { Desktop, openPage, Phone, sheet } from './support/page.js';
import { hostileRecords } from './support/records.js';
import { serve } from './support/server.js';

let browser;
let server;

before(async () => {
  server = await serve(process.env.KEX_WEB_SITE);
  browser = await launch();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// Opens the page, runs `body` with it, and then requires that nothing went wrong on it.
async function withPage(options, body) {
  const p = await openPage(browser, server.url, options);
  try {
    await body(p);
    assert.deepEqual(p.problems, [], 'the page reported errors');
  } finally {
    await p.close();
  }
}

const utf8Lines = (bytes) => bytes.toString('utf8').replace(/\n$/, '').split('\n');
const newArgs = (seed, race, klass, ...more) => ['new', '-r', race, '-c', klass, '--seed', String(seed), ...more];

describe('a character of the page is the one kexgen makes for the seed', () => {
  const cases = [
    { seed: 1, race: 'Elf', klass: 'Kouzelník' },
    { seed: 42, race: 'Kroll', klass: 'Válečník' },
    { seed: 9001, race: 'Hobit', klass: 'Zloděj' },
    { seed: '18446744073709551615', race: 'Kudůk', klass: 'Alchymista' }, // beyond a double's integers
  ];
  for (const { seed, race, klass } of cases) {
    test(`seed ${seed}, ${race} ${klass}: the sheet and every download`, async () => {
      await withPage({ query: `?seed=${seed}` }, async ({ page, downloads }) => {
        await kex.newCharacter(page, race, klass);
        const args = newArgs(seed, race, klass);
        assert.deepEqual(await sheet(page), utf8Lines(kexgen(...args, '--format', 'txt', '--encoding', 'utf-8')));
        for (const [command, format] of kex.Downloads) {
          const file = await downloads.of(() => kex.click(page, command));
          assert.ok(file.name.endsWith(`.${format}`), `${command} names its file ${file.name}`);
          assert.deepEqual(file.bytes, kexgen(...args, '--format', format), `${command} gives kexgen's ${format}`);
        }
      });
    });
  }

  test('levelled past the specialisation, named with Czech letters, of the other sex', async () => {
    await withPage({ query: '?seed=77' }, async ({ page, downloads }) => {
      await kex.newCharacter(page, 'Člověk', 'Hraničář');
      for (let level = 1; level < 8; ++level) await kex.levelUp(page, 2);
      await kex.setName(page, 'Příliš žluťoučký kůň');
      await kex.choose(page, 'pohlav', 'Ženské');
      const args = newArgs(77, 'clovek', 'hranicar', '--level', '8', '--specialisation', '2');
      args.push('--name', 'Příliš žluťoučký kůň', '--sex', 'f');
      assert.deepEqual(await sheet(page), utf8Lines(kexgen(...args, '--format', 'txt', '--encoding', 'utf-8')));
      const saved = await downloads.of(() => kex.click(page, 'save'));
      assert.deepEqual(saved.bytes, kexgen(...args, '--format', 'kex'));
      const text = await downloads.of(() => kex.click(page, 'export-txt'));
      assert.deepEqual(text.bytes, kexgen(...args, '--format', 'txt'));
    });
  });

  // A seed kexgen refuses: the page says so and rolls at random, and works.
  for (const seed of ['abc', '-1', '18446744073709551616', '1e3', '']) {
    test(`?seed=${seed}: said to be no seed, the page still works`, async () => {
      kexgenRefusal(...newArgs(seed, 'elf', 'kouzelnik'));
      await withPage({ query: `?seed=${seed}` }, async ({ page }) => {
        assert.equal(await kex.message(page), 'Parametr seed musí být celé nezáporné číslo; hody jsou náhodné.');
        await kex.newCharacter(page, 'Elf', 'Kouzelník');
        assert.equal((await sheet(page)).length, 13);
      });
    });
  }

  test('undo and redo walk back and forth through the steps', async () => {
    await withPage({ query: '?seed=5' }, async ({ page }) => {
      await kex.newCharacter(page, 'Trpaslík', 'Alchymista');
      const first = await sheet(page);
      await kex.click(page, 'BitBtn1');
      const rerolled = await sheet(page);
      await kex.levelUp(page);
      const levelled = await sheet(page);
      assert.notDeepEqual(rerolled, first);
      assert.notDeepEqual(levelled, rerolled);
      await kex.click(page, 'undo');
      assert.deepEqual(await sheet(page), rerolled);
      await kex.click(page, 'undo');
      assert.deepEqual(await sheet(page), first);
      await kex.click(page, 'redo');
      await kex.click(page, 'redo');
      assert.deepEqual(await sheet(page), levelled);
    });
  });
});

describe('a party', () => {
  const recipe = [
    'kex-recipe 1',
    '',
    '[row]',
    'count = 2',
    'race = elf, kroll',
    'class = any',
    'level = 7',
    'sex = random',
    'name = Kapitán {n}',
    '',
    '[row]',
    'count = 2',
    'race = Člověk',
    'class = Válečník',
    'best-of = 3',
    '',
    '[names]',
    'Velitel Hron',
    '',
  ].join('\n');

  test("the recipe and the seed make kexgen's party: the sheets and each member's file", async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kex-web-party-'));
    try {
      const file = path.join(folder, 'druzina.txt');
      fs.writeFileSync(file, recipe);
      const sheets = kexgen('party', file, '--seed', '31', '--format', 'txt', '--encoding', 'utf-8')
        .toString('utf8').replace(/\n$/, '').split('\n\n').map((s) => s.split('\n'));
      const records = JSON.parse(kexgen('party', file, '--seed', '31', '--format', 'json'))
        .map((m) => Buffer.from(m.record, 'base64'));
      assert.equal(sheets.length, 4);

      await withPage({}, async ({ page, downloads }) => {
        await kex.loadRecipe(page, file);
        assert.deepEqual(await page.$$eval('#recipe-rows select[data-key="race"]', (s) => s.map((e) => e.value)),
          ['Elf, Kroll', 'Člověk']);
        assert.equal(await page.$eval('#recipe-names', (t) => t.value), 'Velitel Hron\n');
        await page.locator('#party-seed').fill('31');
        await kex.click(page, 'party');
        const members = await page.$$('#party-list > li');
        assert.equal(members.length, 4);
        for (const [i, member] of members.entries()) {
          await (await member.$('summary')).click();
          const lines = await member.$$eval('[data-line]', (ls) => ls.map((l) => l.textContent));
          assert.deepEqual(lines, sheets[i], `member ${i + 1}`);
          const saved = await downloads.of(async () => (await member.$('button')).click());
          assert.deepEqual(saved.bytes, records[i], `member ${i + 1}'s file`);
        }
      });
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });
  test("the form's rows, filled in and saved, are a recipe of which kexgen makes the page's party", async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kex-web-form-'));
    try {
      await withPage({}, async ({ page, downloads }) => {
        const rows = [
          { count: '2', race: 'Elf', class: 'Kouzelník', level: '6', specialisation: 'druhá', sex: 'ženské',
            name: 'Čarodějka {n}' },
          { count: '1', race: 'nic', class: 'nic' }, // removed below
          { race: 'Kroll', mode: 'maximum', level: '3' },
        ];
        for (let r = 2; r <= rows.length; ++r) await kex.click(page, 'recipe-add');
        for (const [r, fields] of rows.entries()) {
          for (const [key, value] of Object.entries(fields)) {
            if (value !== 'nic') await kex.setRecipeField(page, r + 1, key, value);
          }
        }
        await kex.click(page, 'recipe-remove-2');
        await page.locator('#recipe-names').fill('Velitel Hron\n');
        await page.locator('#party-seed').fill('12');
        await kex.click(page, 'party');
        const members = await page.$$eval('#party-list summary', (s) => s.map((e) => e.textContent));
        const saved = await downloads.of(() => kex.click(page, 'recipe-save'));
        assert.equal(saved.name, 'recept.txt');
        fs.writeFileSync(path.join(folder, saved.name), saved.bytes);
        const party = JSON.parse(kexgen('party', path.join(folder, saved.name), '--seed', '12', '--format', 'json'));
        assert.deepEqual(members, party.map((m) => `${m.name}: ${m.race.name}, ${m.class.name}, úroveň ${m.level}`));
        assert.equal(saved.bytes.toString('utf8'), [
          'kex-recipe 1', '',
          '[row]', 'count = 2', 'race = Elf', 'class = Kouzelník', 'level = 6', 'specialisation = 2', 'mode = roll',
          'best-of = 1', 'sex = f', 'name = Čarodějka {n}', '',
          '[row]', 'count = 1', 'race = Kroll', 'class = any', 'level = 3', 'specialisation = random', 'mode = max',
          'best-of = 1', '',
          '[names]', 'Velitel Hron', '',
        ].join('\n'));
      });
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });

  // A name the record cannot hold: kexgen refuses the recipe whole, naming no line.
  const badNames = {
    'a name longer than the record holds': `name = ${'x'.repeat(41)}`,
    'a name outside the code page': 'name = Drak 🐉',
  };
  for (const [what, line] of Object.entries(badNames)) {
    test(`a recipe with ${what}: kexgen's message, no party`, async () => {
      const text = `kex-recipe 1\n[row]\ncount = 1\nrace = Elf\nclass = any\n${line}\n`;
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kex-web-recipe-'));
      let problem;
      try {
        fs.writeFileSync(path.join(folder, 'r.txt'), text);
        [, problem] = kexgenRefusal('party', path.join(folder, 'r.txt'), '--seed', '1')
          .match(/^kexgen: [^:]*: (name: .*) \(see [^)]*\)\n$/);
      } finally {
        fs.rmSync(folder, { recursive: true, force: true });
      }
      await withPage({}, async ({ page }) => {
        await kex.setRecipeField(page, 1, 'count', '1');
        await kex.setRecipeField(page, 1, 'race', 'Elf');
        await kex.setRecipeField(page, 1, 'name', line.replace(/^name = /, ''));
        await page.locator('#party-seed').fill('1');
        await kex.click(page, 'party');
        const shown = await page.waitForSelector('#party-error', { visible: true });
        assert.equal(await shown.evaluate((e) => e.textContent), problem);
        assert.equal(await page.$$eval('#party-list > li', (l) => l.length), 0);
      });
    });
  }

  test("a field a recipe file could not hold: kexgen's message, named by the form's row", async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kex-web-recipe-'));
    let problem;
    try {
      fs.writeFileSync(path.join(folder, 'r.txt'), 'kex-recipe 1\n[row]\nrace = any\nclass = any\nbest-of = 0\n');
      [, problem] = kexgenRefusal('party', path.join(folder, 'r.txt'), '--seed', '1').match(/:\d+: (.*) \(see [^)]*\)\n$/);
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
    await withPage({}, async ({ page }) => {
      await kex.click(page, 'recipe-add');
      await kex.setRecipeField(page, 2, 'best-of', '0');
      await kex.click(page, 'party');
      const shown = await page.waitForSelector('#party-error', { visible: true });
      assert.equal(await shown.evaluate((e) => e.textContent), `Řádek 2: ${problem}`);
      // Names of the list a file would read as a section or a comment; a bracket elsewhere is a name.
      await kex.setRecipeField(page, 2, 'best-of', '1');
      for (const name of ['[row]', ' #1 Hron']) {
        await page.locator('#recipe-names').fill(`Velitel Hron\n${name}\n`);
        await kex.click(page, 'party');
        await page.waitForFunction((n) => document.getElementById('party-error').textContent ===
          `[names]: "${n.trim()}" is not a name in a recipe`, {}, name);
        assert.equal(await page.$$eval('#party-list > li', (l) => l.length), 0);
      }
      await page.locator('#recipe-names').fill('[Velitel] Hron\n');
      await kex.click(page, 'party');
      await page.waitForSelector('#party-error', { hidden: true });
      assert.match(await page.$eval('#party-list summary', (s) => s.textContent), /^\[Velitel\] Hron: /);
    });
  });

  test('a recipe of more rows than the page makes members is refused, and the form stays', async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kex-web-recipe-'));
    try {
      fs.writeFileSync(path.join(folder, 'velky.txt'), `kex-recipe 1\n${'[row]\nrace = any\nclass = any\n'.repeat(501)}`);
      await withPage({}, async ({ page }) => {
        await kex.loadRecipe(page, path.join(folder, 'velky.txt'));
        assert.equal(await page.$eval('#party-error', (e) => e.textContent),
          'Recept velky.txt je pro stránku příliš velký (víc než 500 řádků).');
        assert.equal(await page.$$eval('#recipe-rows > fieldset', (f) => f.length), 1);
      });
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });

  // kexgen names a member's file in a folder after the member and its number.
  test("each member's file is named as kexgen names it in a folder", async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kex-web-party-'));
    try {
      fs.writeFileSync(path.join(folder, 'druzina.txt'), recipe);
      kexgen('party', path.join(folder, 'druzina.txt'), '--seed', '31', '--format', 'kex', '-o', `${folder}/clenove/`);
      const named = fs.readdirSync(path.join(folder, 'clenove')).sort();
      await withPage({}, async ({ page, downloads }) => {
        await kex.loadRecipe(page, path.join(folder, 'druzina.txt'));
        await page.locator('#party-seed').fill('31');
        await kex.click(page, 'party');
        const names = [];
        for (const member of await page.$$('#party-list > li')) {
          await (await member.$('summary')).click();
          names.push((await downloads.of(async () => (await member.$('button')).click())).name);
        }
        assert.deepEqual(names.sort(), named);
      });
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });

  // kexgen's message for each, "FILE:LINE: what is wrong (see ...)", is the page's "Recept FILE, řádek LINE: what
  // is wrong"; the form keeps what it held.
  const bad = {
    'a count that is no number': 'kex-recipe 1\n[row]\ncount = x\nrace = elf\nclass = any\n',
    'a race no table has': 'kex-recipe 1\n\n[row]\ncount = 2\nrace = ogre\nclass = any\n',
    'another version': 'kex-recipe 2\n[row]\n',
    'no row': '# nic\nkex-recipe 1\n',
  };
  for (const [what, text] of Object.entries(bad)) {
    test(`a recipe with ${what}: kexgen's message, no party`, async () => {
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kex-web-recipe-'));
      try {
        fs.writeFileSync(path.join(folder, 'r.txt'), text);
        const said = kexgenRefusal('party', path.join(folder, 'r.txt'), '--seed', '1');
        const [, line, problem] = said.match(/:(\d+): (.*) \(see [^)]*\)\n$/);
        await withPage({}, async ({ page }) => {
          const form = () => page.$eval('#recipe-rows', (r) => [...r.querySelectorAll('[data-key]')].map((e) => e.value));
          const before = await form();
          await kex.loadRecipe(page, path.join(folder, 'r.txt'));
          const shown = await page.waitForSelector('#party-error', { visible: true });
          assert.equal(await shown.evaluate((e) => e.textContent), `Recept r.txt, řádek ${line}: ${problem}`);
          assert.deepEqual(await form(), before);
        });
      } finally {
        fs.rmSync(folder, { recursive: true, force: true });
      }
    });
  }
});

describe('a file the window refuses or reads oddly', () => {
  const records = hostileRecords(3);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kex-web-records-'));
  after(() => fs.rmSync(folder, { recursive: true, force: true }));
  const file = (name) => {
    const f = path.join(folder, `${name}.kex`);
    fs.writeFileSync(f, records[name]);
    return f;
  };

  // The window's message for a file shorter than the record; the character stays as it was.
  for (const name of ['empty', 'short', 'oneShort']) {
    test(`${name} (${records[name].length} bytes): the window's message, nothing changed`, async () => {
      await withPage({ query: '?seed=3' }, async ({ page }) => {
        await kex.newCharacter(page, 'Elf', 'Kouzelník');
        const before = await sheet(page);
        await kex.load(page, file(name));
        assert.equal(await kex.message(page), 'Read beyond end of file.');
        assert.deepEqual(await sheet(page), before);
      });
    });
  }

  // What loads shows as kexgen's show shows it, "?" for a code no table has; the record is kept
  // byte for byte, as the window keeps it.
  for (const name of ['long', 'codes', 'specialisation', 'nameLength', 'everyByte']) {
    test(`${name}: shown as the window shows it and saved back unchanged`, async () => {
      await withPage({}, async ({ page, downloads }) => {
        const f = file(name);
        await kex.load(page, f);
        assert.deepEqual(await sheet(page), utf8Lines(kexgen('show', '--format', 'txt', '--encoding', 'utf-8', f)));
        const saved = await downloads.of(() => kex.click(page, 'save'));
        assert.deepEqual(saved.bytes, records[name].subarray(0, 508));
      });
    });
  }

  test('dropped on the page, as picked', async () => {
    await withPage({}, async ({ page }) => {
      await kex.drop(page, file('long'));
      assert.deepEqual(
        await sheet(page),
        utf8Lines(kexgen('show', '--format', 'txt', '--encoding', 'utf-8', file('long'))),
      );
    });
  });

  // The window's lists show "?" for an alignment or a sex they have no item for.
  test('a code the lists have no item for shows as "?" in them', async () => {
    await withPage({}, async ({ page }) => {
      await kex.load(page, file('codes'));
      assert.equal(await kex.listText(page, 'presved'), '?');
      assert.equal(await kex.listText(page, 'pohlav'), '?');
    });
  });
});

describe('offline after the first visit, and on the home screen', () => {
  // The browser's own judgement of the manifest, its icons and the worker; a private context is
  // never offered the install, so this one runs in the browser's own.
  test('the browser offers to install it', async () => {
    await withPage({ context: browser.defaultBrowserContext() }, async ({ page }) => {
      await page.evaluate(() => navigator.serviceWorker.ready);
      const cdp = await page.createCDPSession();
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
    });
  });

  test('the page starts again with the server gone and still makes kexgen characters', async () => {
    const context = await browser.createBrowserContext();
    try {
      await withPage({ context }, async ({ page }) => {
        // The first visit is over once the worker controls the page and holds its files.
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      });
      server.setOffline(true);
      try {
        await withPage({ context, query: '?seed=12' }, async ({ page, downloads }) => {
          await kex.newCharacter(page, 'Barbar', 'Hraničář');
          const args = newArgs(12, 'barbar', 'hranicar');
          assert.deepEqual(await sheet(page), utf8Lines(kexgen(...args, '--format', 'txt', '--encoding', 'utf-8')));
          const saved = await downloads.of(() => kex.click(page, 'save'));
          assert.deepEqual(saved.bytes, kexgen(...args, '--format', 'kex'));
        });
      } finally {
        server.setOffline(false);
      }
    } finally {
      await context.close();
    }
  });
});

describe('nothing from elsewhere', () => {
  // The page's own policy refuses what a script injected into it would fetch or run: the browser
  // reports each refusal (and the console says so, which is why this page is not held to silence).
  test('the page refuses scripts, styles, images, fonts, requests and inline scripts', async () => {
    const p = await openPage(browser, server.url);
    try {
      const refused = await p.page.evaluate(async (other) => {
        const seen = [];
        document.addEventListener('securitypolicyviolation', (e) => seen.push(e.effectiveDirective));
        const add = (tag, attributes) => document.head.append(Object.assign(document.createElement(tag), attributes));
        add('script', { src: `${other}/a.js` });
        add('link', { rel: 'stylesheet', href: `${other}/a.css` });
        add('img', { src: `${other}/a.png` });
        add('script', { textContent: 'window.ranInline = true' });
        await fetch(`${other}/a`).catch(() => {});
        await new FontFace('f', `url(${other}/a.woff2)`).load().catch(() => {});
        await new Promise((resolve) => setTimeout(resolve, 300));
        return { seen: seen.sort(), ranInline: window.ranInline === true };
      }, 'http://localhost:9');
      assert.deepEqual(refused, {
        seen: ['connect-src', 'font-src', 'img-src', 'script-src-elem', 'script-src-elem', 'style-src-elem'],
        ranInline: false,
      });
    } finally {
      await p.close();
    }
  });
});

// axe-core's violations on the page as it is now, as "rule: the elements" lines.
async function violations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axe.source);
  const result = await page.evaluate(() => axe.run(document, { resultTypes: ['violations'] }));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

describe('accessibility', () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kex-web-a11y-'));
  after(() => fs.rmSync(folder, { recursive: true, force: true }));
  const file = (name, bytes) => {
    fs.writeFileSync(path.join(folder, name), bytes);
    return path.join(folder, name);
  };
  // Each state of the page, reached from the one before it.
  const states = [
    ['at the start', async () => {}],
    ['a character', (page) => kex.newCharacter(page, 'Kroll', 'Válečník')],
    ['the specialisation question', async (page) => {
      for (let level = 1; level < 5; ++level) await kex.levelUp(page, 1);
      await kex.click(page, 'BitBtn2');
      await kex.waitSpecialisation(page);
    }],
    ['a specialised character', (page) => kex.answerSpecialisation(page, 1)],
    ["the probe's range", (page) => kex.click(page, 'Button1')],
    ['the odds', (page) => kex.click(page, 'odds')],
    ['an error message', async (page) => {
      await kex.drop(page, file('kratky.kex', Buffer.alloc(10)));
      await kex.message(page);
    }],
    ['a file with codes no table has', (page) => kex.drop(page, file('divna.kex', hostileRecords(3).codes))],
    ['a party, a member opened', async (page) => {
      await kex.click(page, 'party');
      await page.locator('#party-list summary').click();
    }],
    ["a recipe's error", async (page) => {
      await kex.click(page, 'recipe-add');
      await kex.setRecipeField(page, 2, 'count', 'x');
      await kex.click(page, 'party');
      await page.waitForSelector('#party-error', { visible: true });
    }],
  ];
  for (const [viewport, name] of [[Desktop, 'desktop'], [Phone, 'phone']]) {
    test(`no violation in any state, ${name}`, async () => {
      await withPage({ query: '?seed=8', viewport }, async ({ page }) => {
        const found = [];
        for (const [state, reach] of states) {
          await reach(page);
          for (const v of await violations(page)) found.push(`${state}: ${v}`);
        }
        assert.deepEqual(found, []);
      });
    });
  }
});

// The odds the page shows for its character, against `kexgen odds` for the same race, class and K:
// each column's height, the marked column of the character's VX, and the share below it.
test('the odds of the best of 3 are the ones kexgen gives', async () => {
  await withPage({ query: '?seed=42' }, async ({ page }) => {
    await kex.newCharacter(page, 'Kroll', 'Válečník');
    await kex.click(page, 'odds');
    await kex.choose(page, 'SanceHody', 'nejlepší ze 3 hodů');
    await page.waitForFunction(() => document.getElementById('SanceRadek').textContent.includes('ze 3 hodů'));
    const shown = await page.evaluate(() => ({
      heights: [...document.querySelectorAll('#SanceGraf rect')].map((r) => Number(r.getAttribute('height'))),
      marked: [...document.querySelectorAll('#SanceGraf rect')].findIndex((r) => r.classList.contains('marked')),
      line: document.getElementById('SanceRadek').textContent,
    }));
    const rows = kexgen('odds', '-r', 'kroll', '-c', 'valecnik', '--best-of', '3', '--format', 'csv')
      .toString('utf8').trim().split('\r\n').slice(1)
      .map((line) => line.split(','))
      .map(([vx, outcomes, , below]) => ({ vx: Number(vx), outcomes: BigInt(outcomes), below: Number(below) }));
    const highest = rows.reduce((h, r) => (r.outcomes > h ? r.outcomes : h), 0n);
    // Thousandths of the highest column, rounded half up.
    const thousandths = (n) => Number((n * 2000n + highest) / (2n * highest));
    assert.deepEqual(shown.heights, rows.map((r) => thousandths(r.outcomes) / 10));
    const [, vx, below] = shown.line.match(/^VX (\d+): lepší než ([\d,]+) %/);
    const row = rows.findIndex((r) => r.vx === Number(vx));
    assert.equal(shown.marked, row);
    // The page rounds to a tenth of a percent what kexgen gives in millionths.
    assert.ok(Math.abs(Number(below.replace(',', '.')) - rows[row].below * 100) <= 0.05 + 1e-4, shown.line);
  });
});

describe('the specialisation question', () => {
  test('holds the page until it is answered: the focus, the keys and the pointer stay with it', async () => {
    await withPage({ query: '?seed=5' }, async ({ page }) => {
      await kex.newCharacter(page, 'Člověk', 'Válečník');
      for (let level = 1; level < 5; ++level) await kex.levelUp(page);
      const behind = await page.$eval('#Button2', (b) => {
        const r = b.getBoundingClientRect();
        return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
      });
      await kex.click(page, 'BitBtn2');
      await kex.waitSpecialisation(page);
      const before = await sheet(page);
      const focused = () => page.evaluate(() => document.activeElement.id);
      assert.equal(await focused(), 'specializace1');
      for (const [keys, want] of [[['Tab'], 'specializace2'], [['Tab'], 'specializace1'],
        [['Shift', 'Tab'], 'specializace2']]) {
        for (const key of keys) await page.keyboard.down(key);
        for (const key of keys.reverse()) await page.keyboard.up(key);
        assert.equal(await focused(), want, `after ${keys.join('+')}`);
      }
      // "Nová postava" behind it, a press on the question's own text, and the history's key.
      await page.mouse.click(behind.x, behind.y);
      await page.locator('#Form3-nadpis').click();
      await page.keyboard.down('Control');
      await page.keyboard.press('z');
      await page.keyboard.up('Control');
      assert.equal(await page.$eval('#Form3', (f) => f.open), true);
      assert.equal(await focused(), 'specializace2');
      assert.deepEqual(await sheet(page), before);
      // Escape: no specialisation, the class stays, and the focus goes back to the level up.
      await page.keyboard.press('Escape');
      await page.waitForSelector('#Form3', { hidden: true });
      const shown = (id) => page.$eval(`#${id}`, (e) => e.textContent);
      assert.deepEqual([await shown('show_urov'), await shown('show_povo'), await focused()], ['6', 'Válečník', 'BitBtn2']);
    });
  });
});

describe('layouts', () => {
  const shots = process.env.KEX_WEB_SCREENSHOTS;

  test('on a phone, by touch: targets of 44 px, nothing wider than the screen', async () => {
    await withPage({ query: '?seed=21', viewport: Phone }, async ({ page }) => {
      await kex.newCharacter(page, 'Elf', 'Kouzelník', { touch: true });
      await kex.tap(page, 'BitBtn2');
      assert.deepEqual(await sheet(page), utf8Lines(kexgen(...newArgs(21, 'elf', 'kouzelnik', '--level', '2'),
        '--format', 'txt', '--encoding', 'utf-8')));
      assert.deepEqual(await kex.smallTargets(page, 44), []);
      assert.equal(await kex.overflow(page), 0);
      await page.evaluate(() => window.scrollTo(0, 0));
      if (shots) await page.screenshot({ path: path.join(shots, 'web-phone.png') });
      // What opens later: the odds, a party and a member of it.
      await kex.tap(page, 'odds');
      await kex.tap(page, 'party');
      await kex.tapAt(page, '#party-list summary');
      assert.deepEqual(await kex.smallTargets(page, 44), []);
      assert.equal(await kex.overflow(page), 0);
    });
  });

  test('at 200 % zoom nothing is wider than the window', async () => {
    await withPage({ query: '?seed=21', viewport: { width: Desktop.width / 2, height: Desktop.height / 2,
      deviceScaleFactor: 2 } }, async ({ page }) => {
      await kex.newCharacter(page, 'Elf', 'Kouzelník');
      assert.equal(await kex.overflow(page), 0);
    });
  });

  // The browser's print of a party: A6 cards, four to an A4 page.
  test('the print of five members is two A4 pages', async () => {
    await withPage({}, async ({ page }) => {
      await kex.setRecipeField(page, 1, 'count', '5');
      await page.locator('#party-seed').fill('4');
      await kex.click(page, 'party');
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kex-web-print-'));
      try {
        await page.pdf({ path: path.join(folder, 'karty.pdf'), preferCSSPageSize: true });
        const info = execFileSync('pdfinfo', [path.join(folder, 'karty.pdf')]).toString();
        assert.match(info, /^Pages: +2$/m);
        assert.match(info, /^Page size: +59\d\.\d+ x 84\d\.\d+ pts \(A4\)$/m);
      } finally {
        fs.rmSync(folder, { recursive: true, force: true });
      }
    });
  });

  test('on a desktop, by the keyboard alone', async () => {
    await withPage({ query: '?seed=21' }, async ({ page }) => {
      await kex.newCharacterByKeyboard(page, 'Elf', 'Kouzelník');
      await kex.tabTo(page, 'BitBtn2');
      await page.keyboard.press('Enter');
      assert.deepEqual(await sheet(page), utf8Lines(kexgen(...newArgs(21, 'elf', 'kouzelnik', '--level', '2'),
        '--format', 'txt', '--encoding', 'utf-8')));
      await page.keyboard.down('Control');
      await page.keyboard.press('z');
      await page.keyboard.up('Control');
      assert.deepEqual(await sheet(page), utf8Lines(kexgen(...newArgs(21, 'elf', 'kouzelnik'),
        '--format', 'txt', '--encoding', 'utf-8')));
      await page.keyboard.down('Control');
      await page.keyboard.press('y');
      await page.keyboard.up('Control');
      if (shots) await page.screenshot({ path: path.join(shots, 'web-desktop.png') });
    });
  });
});
