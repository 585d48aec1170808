// A party's recipe as a form: its rows, each the fields of a recipe file's row, and the names.
// The core reads a recipe file into the form, checks the form as it checks a file and writes the
// file that is saved; the form only holds the fields.
'use strict';

// The form in `parts` (rows, add, names, load, save); `say` shows a message, or none with ''.
// recipe() gives {text} of the recipe, or {message} of what is wrong.
function KexRecipeForm(kex, parts, say, download) {
  // The fields of a row, by the recipe file's keys, with the words of the window's dialog.
  // `optional` fields are left out of the file when empty.
  const Fields = [
    { key: 'count', label: 'Počet', value: '1' },
    { key: 'race', label: 'Rasa', any: 'jakákoli', names: kex.races() },
    { key: 'class', label: 'Povolání', any: 'jakékoli', names: kex.classes() },
    { key: 'level', label: 'Úroveň', value: '1' },
    { key: 'specialisation', label: 'Specializace', choices: [['random', 'náhodně'], ['1', 'první'], ['2', 'druhá']] },
    { key: 'mode', label: 'Režim', choices: [['roll', 'hod'], ['max', 'maximum'], ['min', 'minimum']] },
    { key: 'best-of', label: 'Nejlepší z hodů', value: '1' },
    { key: 'sex', label: 'Pohlaví', optional: true,
      choices: [['', 'jako nová postava'], ['m', 'mužské'], ['f', 'ženské'], ['random', 'náhodně']] },
    { key: 'name', label: 'Jméno ({n} je číslo)', optional: true, text: true, placeholder: 'Stráž {n}' },
  ];
  const MostBytes = 1024 * 1024;
  const FirstRow = [['count', '3'], ['race', 'any'], ['class', 'any'], ['name', 'Člen {n}']];

  function control(field, id, value) {
    if (field.names || field.choices) {
      const select = document.createElement('select');
      const items = field.choices ?? [['any', field.any], ...field.names.map((n) => [n, n])];
      select.append(...items.map(([v, text]) => new Option(text, v)));
      // A list of several, as a file may have it, is an item of its own.
      if (value !== undefined && !items.some(([v]) => v === value)) select.append(new Option(value, value));
      select.value = value ?? items[0][0];
      select.id = id;
      return select;
    }
    const input = document.createElement('input');
    input.type = 'text';
    input.id = id;
    input.autocomplete = 'off';
    if (!field.text) input.inputMode = 'numeric';
    if (field.placeholder) input.placeholder = field.placeholder;
    input.value = value ?? field.value ?? '';
    return input;
  }

  // The rows as pairs of key and value, as the form holds them now.
  function rowsOfForm() {
    return [...parts.rows.children].map((row) => Fields
      .map((f) => [f.key, row.querySelector(`[data-key="${f.key}"]`).value])
      .filter(([key, value]) => value !== '' || !Fields.find((f) => f.key === key).optional));
  }

  // Shows the rows; `focus` names the control to give the focus to, by its row and key.
  function showRows(rows, focus) {
    parts.rows.replaceChildren(...rows.map((pairs, r) => {
      const values = new Map(pairs);
      const fieldset = document.createElement('fieldset');
      fieldset.className = 'recipe-row';
      const legend = document.createElement('legend');
      legend.textContent = `Řádek ${r + 1}`;
      fieldset.append(legend);
      for (const field of Fields) {
        const id = `recipe-${field.key}-${r + 1}`;
        const line = document.createElement('div');
        line.className = 'row';
        const label = document.createElement('label');
        label.htmlFor = id;
        label.textContent = field.label;
        const input = control(field, id, values.get(field.key));
        input.dataset.key = field.key;
        line.append(label, input);
        fieldset.append(line);
      }
      const remove = document.createElement('button');
      remove.type = 'button';
      remove.id = `recipe-remove-${r + 1}`;
      remove.textContent = 'Odebrat řádek';
      remove.setAttribute('aria-label', `Odebrat řádek ${r + 1}`);
      remove.disabled = rows.length === 1;
      remove.onclick = () => {
        const left = rowsOfForm();
        left.splice(r, 1);
        showRows(left, left.length > 1 ? `recipe-remove-${Math.min(r, left.length - 1) + 1}` : 'recipe-add');
      };
      fieldset.append(remove);
      return fieldset;
    }));
    if (focus) document.getElementById(focus)?.focus();
  }

  function recipe() {
    const made = kex.recipeOfForm(rowsOfForm(), parts.names.value);
    if (made.text !== undefined) return { text: made.text };
    return { message: made.row ? `Řádek ${made.row}: ${made.error}` : made.error };
  }

  parts.add.onclick = () => {
    const rows = rowsOfForm();
    rows.push([]);
    showRows(rows, `recipe-count-${rows.length}`);
  };
  parts.save.onclick = () => {
    const made = recipe();
    say(made.message ?? '');
    if (made.text !== undefined) download(new TextEncoder().encode(made.text), 'recept.txt', 'text/plain;charset=utf-8');
  };
  parts.load.onchange = async () => {
    const file = parts.load.files[0];
    parts.load.value = '';
    if (!file) return;
    // A recipe is a few lines; a file far larger is no recipe and is not read whole.
    if (file.size > MostBytes) {
      say(`Soubor ${file.name} je na recept příliš velký (víc než 1 MB).`);
      return;
    }
    const read = kex.recipeForm(await file.text());
    if (read.error !== undefined) {
      say(read.error === 'members' ? `Recept ${file.name} je pro stránku příliš velký (víc než ${read.most} řádků).`
        : `Recept ${file.name}, řádek ${read.line}: ${read.error}`);
      return;
    }
    say('');
    parts.names.value = read.names;
    showRows(read.rows, 'recipe-count-1');
  };
  showRows([FirstRow]);
  return { recipe };
}
