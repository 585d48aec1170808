// The page's commands as a person gives them: clicks, taps or keys on its controls, found by
// their ids (web/README.md).

// The downloads of a character and the format kexgen gives each in.
export const Downloads = [
  ['save', 'kex'],
  ['export-txt', 'txt'],
  ['export-csv', 'csv'],
  ['export-json', 'json'],
];

export async function click(page, id) {
  await page.locator(`#${id}`).click();
}

// A finger's tap on the control, scrolled to first as a person scrolls to it.
export async function tap(page, id) {
  await tapAt(page, `#${id}`);
}

export async function tapAt(page, selector) {
  const control = await page.waitForSelector(selector, { visible: true });
  await control.scrollIntoView();
  const box = await control.boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

// Chooses an item of a list by its text.
export async function choose(page, id, text) {
  const value = await page.$eval(`#${id}`, (s, t) => [...s.options].find((o) => o.text === t)?.value, text);
  if (value === undefined) throw new Error(`#${id} has no item "${text}"`);
  await page.select(`#${id}`, value);
}

// What a list shows: its chosen item's text.
export async function listText(page, id) {
  return page.$eval(`#${id}`, (s) => s.options[s.selectedIndex]?.text ?? '');
}

// "Nová postava" of this race and class, by clicks or by taps.
export async function newCharacter(page, race, klass, { touch = false } = {}) {
  await choose(page, 'RasaGrp', race);
  await choose(page, 'PovoGrp', klass);
  await (touch ? tap : click)(page, 'Button2');
}

// Tab until the control has the focus.
export async function tabTo(page, id) {
  for (let i = 0; i < 100; ++i) {
    if (await page.evaluate((want) => document.activeElement?.id === want, id)) return;
    await page.keyboard.press('Tab');
  }
  throw new Error(`#${id} is not reached by Tab`);
}

// The arrow keys on the focused list until it shows `text`.
async function arrowTo(page, text) {
  for (const key of ['ArrowUp', 'ArrowDown']) {
    for (let i = 0; i < 25; ++i) {
      if ((await page.evaluate(() => document.activeElement.selectedOptions[0]?.text)) === text) return;
      const before = await page.evaluate(() => document.activeElement.selectedIndex);
      await page.keyboard.press(key);
      if ((await page.evaluate(() => document.activeElement.selectedIndex)) === before) break;
    }
  }
  throw new Error(`no item "${text}" by the arrows`);
}

// The same with keys alone, from wherever the focus is.
export async function newCharacterByKeyboard(page, race, klass) {
  await tabTo(page, 'RasaGrp');
  await arrowTo(page, race);
  await tabTo(page, 'PovoGrp');
  await arrowTo(page, klass);
  await tabTo(page, 'Button2');
  await page.keyboard.press('Enter');
}

export async function waitSpecialisation(page) {
  await page.waitForSelector('#Form3', { visible: true });
}

export async function answerSpecialisation(page, which) {
  await click(page, `specializace${which}`);
  await page.waitForSelector('#Form3', { hidden: true });
}

// One level up; the question of the specialisation, when it comes, is answered with `which`.
export async function levelUp(page, which = 1) {
  await click(page, 'BitBtn2');
  if (await page.$eval('#Form3', (f) => f.open)) await answerSpecialisation(page, which);
}

// Types the name in place of the one there.
export async function setName(page, name) {
  await page.locator('#Edit1').click({ count: 3 });
  await page.keyboard.press('Backspace');
  await page.keyboard.type(name);
}

// The page reads a file given to it on its own time: this waits until the sheet or the error
// shown has changed after `act`.
async function loaded(page, act) {
  const shown = () => `${document.getElementById('Memo1').textContent}|${document.getElementById('error').textContent}`;
  const before = await page.evaluate(shown);
  await act();
  await page.waitForFunction(
    (b) => `${document.getElementById('Memo1').textContent}|${document.getElementById('error').textContent}` !== b,
    {},
    before,
  );
}

// Loads a file through the file picker.
export async function load(page, file) {
  await loaded(page, async () => {
    const [chooser] = await Promise.all([page.waitForFileChooser(), click(page, 'load-label')]);
    await chooser.accept([file]);
  });
}

// Drags the file onto the page and drops it there, as from a file manager.
export async function drop(page, file) {
  const cdp = await page.createCDPSession();
  try {
    const { innerWidth: w, innerHeight: h } = await page.evaluate(() => ({ innerWidth, innerHeight }));
    const data = { items: [], files: [file], dragOperationsMask: 1 };
    await loaded(page, async () => {
      for (const type of ['dragEnter', 'dragOver', 'drop']) {
        await cdp.send('Input.dispatchDragEvent', { type, x: w / 2, y: h / 2, data });
      }
    });
  } finally {
    await cdp.detach();
  }
}

// The error the page shows, once it shows one.
export async function message(page) {
  const box = await page.waitForSelector('#error', { visible: true });
  return box.evaluate((b) => b.textContent);
}

// The visible controls a finger cannot hit: smaller than `size` px either way, as "id: w×h".
export async function smallTargets(page, size) {
  return page.evaluate(
    (s) =>
      [...document.querySelectorAll('button, input, select, textarea, summary, label.file-button, a[href]')]
        .filter((e) => e.checkVisibility() && !(e.type === 'file' && e.closest('label')))
        .map((e) => [e.id || e.textContent.trim().slice(0, 30), e.getBoundingClientRect()])
        .filter(([, r]) => r.width < s || r.height < s)
        .map(([id, r]) => `${id}: ${Math.round(r.width)}x${Math.round(r.height)}`),
    size,
  );
}

// How many CSS pixels the page is wider than its window.
export async function overflow(page) {
  return page.evaluate(() => Math.max(0, document.documentElement.scrollWidth - window.innerWidth));
}

// Loads a recipe file into the party's form by its file picker; waits until the form shows it
// or the page says why not.
export async function loadRecipe(page, file) {
  await page.evaluate(() => {
    document.querySelectorAll('#recipe-rows > fieldset').forEach((f) => { f.dataset.before = ''; });
    document.getElementById('party-error').textContent = '';
  });
  const [chooser] = await Promise.all([page.waitForFileChooser(), click(page, 'recipe-load-label')]);
  await chooser.accept([file]);
  await page.waitForFunction(() => !document.querySelector('#recipe-rows > [data-before]') ||
    document.getElementById('party-error').textContent !== '');
}

// Gives a field of the recipe's row (from 1) its value: typed into a text field, the item of
// that text chosen in a list.
export async function setRecipeField(page, row, key, value) {
  const id = `recipe-${key}-${row}`;
  if (await page.$eval(`#${id}`, (e) => e.tagName === 'SELECT')) {
    await choose(page, id, value);
  } else {
    await page.locator(`#${id}`).fill(value);
  }
}
