// The core as the page loads it, under Node, against the native kexgen: the same seed makes the
// same files, a loaded record shows what the window shows, and a party is kexgen's party.
// node web/module_test.cjs SITE KEXGEN
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const [site, kexgen] = process.argv.slice(2);
const RecordSize = 508;

function native(args) { return execFileSync(kexgen, args, { maxBuffer: 1 << 24 }); }
function same(actual, expected, what) {
  assert.ok(Buffer.from(actual).equals(Buffer.from(expected)), `${what}: the page's bytes differ from kexgen's`);
}

async function core() {
  const KexCore = require(path.resolve(site, 'kex.js'));
  return KexCore({ wasmBinary: fs.readFileSync(path.join(site, 'kex.wasm')) });
}

const tests = {
  // A new character, named, raised to level 6 with the first specialisation, as kexgen makes it.
  async seededCharacter(kex) {
    for (const [seed, race, klass, name] of [['42', 4, 0, 'Žluťoučký kůň'], ['18446744073709551615', 3, 3, 'Ďáblík'],
      ['0', 6, 4, 'Bezejmenný']]) {
      assert.ok(kex.start(seed, true));
      kex.newCharacter(race, klass);
      kex.rename(name);
      const asked = [];
      for (let level = 2; level <= 6; ++level) {
        const question = kex.specialisationQuestion();
        if (question.length) asked.push(level);
        kex.levelUp(0);
      }
      assert.deepEqual(asked, [6], 'the specialisation is asked on the step into level 6 only');
      const args = ['new', '-r', String(race), '-c', String(klass), '-l', '6', '--specialisation', '1', '--seed', seed,
        '--name', name];
      same(kex.save(), native([...args, '-f', 'kex']), `seed ${seed} kex`);
      same(kex.exportAs('txt'), native([...args, '-f', 'txt', '--encoding', 'cp1250']), `seed ${seed} txt`);
      for (const format of ['csv', 'json']) same(kex.exportAs(format), native([...args, '-f', format]), `seed ${seed} ${format}`);
      const sheet = kex.view(0, true).sheet;
      assert.equal(sheet.length, 13);
      assert.deepEqual(sheet, native([...args, '-f', 'txt', '--encoding', 'utf-8']).toString('utf8').split('\n').slice(0, 13));
    }
  },

  // Hostile records: the window's message, or the record shown as the window shows it.
  async hostileRecords(kex) {
    assert.ok(kex.start('1', true));
    const outOfRange = new Uint8Array(RecordSize);
    outOfRange[0] = 3; // a name of three bytes
    outOfRange.set([0x41, 0x42, 0x43], 1);
    outOfRange.fill(200, 41, 44); // race, class and level codes no table has
    const cases = [
      { what: 'empty', bytes: new Uint8Array(0), error: 'Read beyond end of file.' },
      { what: 'short', bytes: new Uint8Array(RecordSize - 1), error: 'Read beyond end of file.' },
      { what: 'long', bytes: new Uint8Array(RecordSize + 100).fill(7, RecordSize), error: '' },
      { what: 'out of range', bytes: outOfRange, error: '' },
    ];
    for (const c of cases) {
      const before = kex.view(0, true);
      const error = kex.load(c.bytes);
      assert.equal(error, c.error, c.what);
      if (c.error) {
        assert.deepEqual(kex.view(0, true), before, `${c.what}: a failed load changes nothing`);
        continue;
      }
      same(kex.save(), c.bytes.subarray(0, RecordSize), `${c.what}: the record loaded`);
      const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kex-web-'));
      const file = path.join(dir, 'p.kex');
      fs.writeFileSync(file, c.bytes);
      same(kex.exportAs('txt'), native(['show', file, '-f', 'txt', '--encoding', 'cp1250']), `${c.what}: its export`);
      fs.rmSync(dir, { recursive: true });
    }
    const v = kex.view(0, true);
    assert.equal(v.show_rasa, '?');
    assert.equal(kex.reroll(), false, 'a record the tables do not cover is not rolled again');
    assert.equal(kex.probe(), '');
  },

  // The odds of the character's roll: kexgen's exact counts of the same race, class and best of K.
  async odds(kex) {
    assert.ok(kex.start('7', true));
    for (const [race, klass] of [[3, 3], [6, 0]]) {
      kex.newCharacter(race, klass);
      const vx = Number(kex.view(0, true).show_total.replace('Index: ', ''));
      for (const k of [1, 3, 10]) {
        const rows = native(['odds', '-r', String(race), '-c', String(klass), '--best-of', String(k), '-f', 'csv'])
          .toString().trim().split('\n').slice(1).map((line) => line.split(','));
        const count = (keep) => rows.filter(([v]) => keep(Number(v))).reduce((sum, [, n]) => sum + BigInt(n), 0n);
        const total = count(() => true);
        const tenths = (part) => { const t = (part * 2000n + total) / (2n * total); return `${t / 10n},${t % 10n}`; };
        const o = kex.odds(k);
        assert.equal(o.vx, vx);
        assert.deepEqual([o.min, o.max, o.columns.length], [Number(rows[0][0]), Number(rows.at(-1)[0]), rows.length]);
        assert.equal(o.below, tenths(count((v) => v < vx)), `best of ${k}: below`);
        assert.equal(o.equal, tenths(count((v) => v === vx)), `best of ${k}: equal`);
      }
    }
  },

  // A party from a recipe and a seed is kexgen's party, member by member, its files named alike;
  // a recipe kexgen refuses makes none.
  async party(kex) {
    const recipe = 'kex-recipe 1\n[row]\ncount = 3\nrace = any\nclass = any\nlevel = 7\nsex = random\nname = Člen {n}\n' +
      '[row]\nrace = elf\nclass = kouzelník\nbest-of = 3\n[names]\nVelitel Hron\n';
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kex-web-'));
    fs.writeFileSync(path.join(dir, 'r.txt'), recipe);
    const out = path.join(dir, 'out') + path.sep;
    native(['new', '--recipe', path.join(dir, 'r.txt'), '--seed', '99', '-f', 'kex', '-o', out]);
    const expected = Object.fromEntries(fs.readdirSync(out).map((f) => [f, fs.readFileSync(path.join(out, f))]));
    fs.rmSync(dir, { recursive: true });
    const result = kex.party(recipe, '99');
    assert.deepEqual(result.members.map((m) => m.Edit1), ['Velitel Hron', 'Člen 2', 'Člen 3', 'Bezejmenný']);
    assert.deepEqual(result.members.map((m) => m.file).sort(), Object.keys(expected).sort());
    for (const m of result.members) same(m.kex, expected[m.file], m.file);

    const refused = [
      ['level = 40', 5, /level/],
      [`name = ${'x'.repeat(41)}`, 0, /^name: /],
      ['name = Drak 🐉', 0, /^name: /],
      ['count = 501', 0, /^members$/],
    ];
    for (const [line, at, error] of refused) {
      const r = kex.party(`kex-recipe 1\n[row]\nrace = elf\nclass = 3\n${line}\n`, '1');
      assert.equal(r.members, undefined, line);
      assert.equal(r.line, at, line);
      assert.match(r.error, error, line);
    }
  },
};

(async () => {
  let failed = 0;
  for (const [name, test] of Object.entries(tests)) {
    try {
      await test(await core());
      console.log(`ok ${name}`);
    } catch (e) {
      ++failed;
      console.log(`FAILED ${name}: ${e.stack}`);
    }
  }
  process.exit(failed ? 1 : 0);
})();
