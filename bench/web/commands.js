// The commands the benchmark times, each as [name, prepare(page), act(page)]: `prepare` brings the
// page to where the command can be given again, untimed; `act` gives it as a person does.
import * as kex from '../../tests/web/support/kex.js';

const level = (page) => page.$eval('#show_urov', (e) => Number(e.textContent));
const enabled = (page, id) => page.waitForSelector(`#${id}:not([disabled])`);

// A character below level 5, so that a level up asks nothing.
async function belowFive(page) {
  if ((await level(page)) >= 5) await kex.click(page, 'Button2');
}

export const commands = [
  ['Nová postava', async () => {}, (page) => kex.click(page, 'Button2')],
  ['Opakuj hod', (page) => enabled(page, 'BitBtn1'), (page) => kex.click(page, 'BitBtn1')],
  ['Zvyš úroveň (below level 6)', belowFive, (page) => kex.click(page, 'BitBtn2')],
  [
    'Zvyš úroveň into level 6, the specialisation chosen',
    async (page) => {
      await kex.click(page, 'Button2');
      for (let i = 1; i < 5; ++i) await kex.levelUp(page);
      await kex.click(page, 'BitBtn2');
      await kex.waitSpecialisation(page);
    },
    (page) => kex.click(page, 'specializace1'),
  ],
  ['Zjisti rozmezí VX', async () => {}, (page) => kex.click(page, 'Button1')],
  [
    'Zpět',
    async (page) => {
      await belowFive(page);
      await kex.click(page, 'BitBtn2');
    },
    (page) => kex.click(page, 'undo'),
  ],
  ['Znovu', (page) => kex.click(page, 'undo'), (page) => kex.click(page, 'redo')],
  [
    'a letter of the name typed',
    async (page) => {
      await page.locator('#Edit1').click({ count: 3 });
      await page.keyboard.press('Backspace');
    },
    (page) => page.keyboard.type('a'),
  ],
  [
    'Přesvědčení chosen by the arrow keys',
    (page) => page.focus('#presved'),
    async (page) => {
      const last = await page.$eval('#presved', (s) => s.selectedIndex === s.options.length - 1);
      await page.keyboard.press(last ? 'ArrowUp' : 'ArrowDown');
    },
  ],
];
