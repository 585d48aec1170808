// The page: shows what the core (kex.wasm, through kex.js) holds and hands it each command.
// Nothing of the rules is computed here.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const CoolDownMs = 1500; // the window's cool-down after a highlighted roll
  const Minus = '\u2212';
  let kex = null;
  let coolDown = 0;
  let probeCaption = '';
  let party = [];
  let recipeForm = null;

  function showError(message) {
    const box = $('error');
    box.textContent = message;
    box.hidden = !message;
  }

  function fill(select, items) {
    select.replaceChildren(...items.map((text, i) => new Option(text, String(i))));
  }

  // A list's item; a code the list has no item for shows as "?", as in the window, by an item of
  // its own after the list's, which cannot be chosen.
  function choose(select, index, character) {
    select.querySelector('option[data-unknown]')?.remove();
    if (index < 0 && character) {
      const unknown = new Option('?', '');
      unknown.dataset.unknown = '';
      unknown.hidden = true;
      select.append(unknown);
      index = select.options.length - 1;
    }
    select.selectedIndex = index;
  }

  // The sheet's 13 lines, one element a line.
  function sheetLines(target, lines) {
    target.replaceChildren(...lines.map((line, i) => {
      const div = document.createElement('div');
      div.dataset.line = String(i + 1);
      div.textContent = line;
      return div;
    }));
  }

  // Shows the document's character as the window does; `zvyrazni` right after a roll. The name
  // box keeps what is being typed into it (`typed`), and shows the record's name after.
  function show(zvyrazni, typed = false) {
    const v = kex.view(zvyrazni, true);
    for (const id of ['show_rasa', 'show_povo', 'show_urov', 'show_sil', 'show_obr', 'show_odl', 'show_int',
      'show_chr', 'show_hp', 'show_mg', 'show_totrel', 'show_totrel_hint']) {
      $(id).textContent = v.hasCharacter ? v[id] : '';
    }
    if (!typed) $('Edit1').value = v.Edit1;
    choose($('presved'), v.hasCharacter ? v.presved : -1, v.hasCharacter);
    choose($('pohlav'), v.hasCharacter ? v.pohlav : -1, v.hasCharacter);
    sheetLines($('Memo1'), v.hasCharacter ? v.sheet : []);
    for (const id of ['BitBtn2', 'Button1', 'Edit1', 'presved', 'pohlav', 'save', 'export-txt', 'export-csv',
      'export-json', 'odds']) {
      $(id).disabled = !v.hasCharacter;
    }
    if (coolDown === 0) $('BitBtn1').disabled = !v.hasCharacter;
    $('undo').disabled = !v.canUndo;
    $('redo').disabled = !v.canRedo;
    $('Button1').textContent = probeCaption || 'Zjisti rozmezí VX';
    if (v.zvyraznit) startCoolDown();
    if (!$('Sance').hidden) showOdds();
    if (party.length === 0) makeCards(v.hasCharacter ? [v] : []);
    $('print').disabled = !v.hasCharacter && party.length === 0;
  }

  // A highlighted roll holds the re-roll back for a moment, so that it is not thrown away by a
  // second tap; said in words as well as in colour.
  function startCoolDown() {
    const button = $('BitBtn1');
    if (document.activeElement === button) $('postava').focus();
    button.disabled = true;
    $('show_totrel').classList.add('highlight');
    $('show_totrel').setAttribute('aria-description', 'Výjimečný hod: Opakuj hod je chvíli zablokováno.');
    clearTimeout(coolDown);
    coolDown = setTimeout(() => {
      endCoolDown();
      // The focus the cool-down took from the button goes back to it, as in the window.
      if (document.activeElement === $('postava')) button.focus();
    }, CoolDownMs);
  }

  function endCoolDown() {
    clearTimeout(coolDown);
    coolDown = 0;
    $('BitBtn1').disabled = !kex.view(0, false).hasCharacter;
    $('show_totrel').classList.remove('highlight');
    $('show_totrel').removeAttribute('aria-description');
  }

  function command(run, zvyrazni = 0) {
    showError('');
    probeCaption = '';
    run();
    show(zvyrazni);
  }

  function download(bytes, name, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    a.hidden = true;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  function fileName(extension) { return kex.fileStem() + extension; }

  // The specialisation question, while it is asked: the page's other commands wait for it, and
  // its keys come before all others.
  const asking = () => $('Form3').open;
  let questionKeys = null;

  function levelUp() {
    const choices = kex.specialisationQuestion();
    if (choices.length !== 2) return command(() => kex.levelUp(-1));
    const dialog = $('Form3');
    const buttons = [$('specializace1'), $('specializace2')];
    buttons.forEach((button, i) => { button.textContent = choices[i]; });
    const answer = (value) => {
      dialog.close();
      $('Form3-zastena').hidden = true;
      command(() => kex.levelUp(value));
      $('BitBtn2').focus();
    };
    buttons.forEach((button, i) => { button.onclick = () => answer(i); });
    questionKeys = (e) => {
      // Closed without a choice: the basic class stays, as the window's dialog closed.
      if (e.key === 'Escape') {
        e.preventDefault();
        answer(-1);
      }
      // The focus goes round the two answers and does not leave the question.
      if (e.key === 'Tab') {
        e.preventDefault();
        buttons[buttons.indexOf(document.activeElement) === 0 ? 1 : 0].focus();
      }
    };
    $('Form3-zastena').hidden = false;
    dialog.show();
    buttons[0].focus();
  }

  async function load(file) {
    if (!file) return;
    // The document reads the record from the file's start; a huge file is not copied whole.
    const bytes = new Uint8Array(await file.slice(0, 1 << 16).arrayBuffer());
    showError('');
    probeCaption = '';
    const error = kex.load(bytes);
    if (error) showError(error);
    show(0);
  }

  function showOdds() {
    const k = Number($('SanceHody').value);
    const o = kex.odds(k);
    const graph = $('SanceGraf');
    graph.replaceChildren();
    if (!o) {
      $('SanceRadek').textContent = '';
      return;
    }
    const svgNs = 'http://www.w3.org/2000/svg';
    const svg = document.createElementNS(svgNs, 'svg');
    const n = o.columns.length;
    svg.setAttribute('viewBox', `0 0 ${n} 100`);
    svg.setAttribute('preserveAspectRatio', 'none');
    svg.setAttribute('aria-hidden', 'true');
    o.columns.forEach((height, i) => {
      const bar = document.createElementNS(svgNs, 'rect');
      bar.setAttribute('x', String(i + 0.05));
      bar.setAttribute('width', '0.9');
      bar.setAttribute('y', String(100 - height / 10));
      bar.setAttribute('height', String(height / 10));
      if (o.min + i === o.vx) bar.setAttribute('class', 'marked');
      svg.append(bar);
    });
    graph.append(svg);
    graph.setAttribute('aria-label', `Rozložení VX od ${o.min} do ${o.max}`);
    const lines = {
      1: 'VX %1: lepší než %2 % hodů, stejné %3 %',
      3: 'VX %1: lepší než %2 % nejlepších ze 3 hodů, stejné %3 %',
      5: 'VX %1: lepší než %2 % nejlepších z 5 hodů, stejné %3 %',
      10: 'VX %1: lepší než %2 % nejlepších z 10 hodů, stejné %3 %',
    };
    $('SanceRadek').textContent = lines[k].replace('%1', o.vx).replace('%2', o.below).replace('%3', o.equal);
  }

  function bonus(b) { return b < 0 ? Minus + String(-b) : b > 0 ? '+' + b : '0'; }

  // The cards the print makes: the party's members, or the character of the page.
  function makeCards(members) {
    const labels = ['Síla', 'Obratnost', 'Odolnost', 'Inteligence', 'Charisma'];
    const cards = members.map((m) => {
      const card = document.createElement('article');
      card.className = 'card';
      const name = document.createElement('h2');
      name.textContent = m.Edit1;
      const what = document.createElement('p');
      what.textContent = `${m.show_rasa}, ${m.show_povo}, úroveň ${m.show_urov}`;
      const table = document.createElement('dl');
      table.className = 'bonuses';
      labels.forEach((label, i) => {
        const dt = document.createElement('dt');
        dt.textContent = label;
        const dd = document.createElement('dd');
        dd.textContent = bonus(m.bonuses[i]);
        table.append(dt, dd);
      });
      const hp = document.createElement('p');
      hp.className = 'ticks';
      hp.textContent = `Životy ${m.show_hp}: ` + '\u2610'.repeat(m.zivoty);
      const mg = document.createElement('p');
      mg.textContent = `Magy: ${m.show_mg} · ${m.show_totrel}`;
      const cut = document.createElement('span');
      cut.className = 'cut';
      card.append(cut, name, what, table, hp, mg);
      return card;
    });
    $('cards').replaceChildren(...cards);
  }

  function sayParty(message) {
    $('party-error').textContent = message;
    $('party-error').hidden = !message;
  }

  // A refused recipe: no party stands beside it, and the cards are the character's again.
  function refuseParty(message) {
    sayParty(message);
    party = [];
    $('party-list').replaceChildren();
    show(0);
  }

  function makeParty() {
    const made = recipeForm.recipe();
    if (made.message) return refuseParty(made.message);
    const seed = $('party-seed').value.trim() || randomSeed();
    $('party-seed').value = seed;
    const result = kex.party(made.text, seed);
    if (!result.members) {
      return refuseParty(result.error === 'members' ? `Družina je pro stránku příliš velká (nejvýš ${result.most} členů).`
        : result.error === 'seed' ? 'Semínko musí být celé nezáporné číslo.' : result.error);
    }
    sayParty('');
    party = result.members;
    const list = $('party-list');
    list.replaceChildren(...party.map((m) => {
      const li = document.createElement('li');
      const details = document.createElement('details');
      const summary = document.createElement('summary');
      summary.textContent = `${m.Edit1}: ${m.show_rasa}, ${m.show_povo}, úroveň ${m.show_urov}`;
      const sheet = document.createElement('div');
      sheet.className = 'sheet';
      sheet.tabIndex = 0; // scrolled by keyboard too where the screen is narrower than its lines
      sheet.setAttribute('role', 'document');
      sheet.setAttribute('aria-label', `Karta postavy ${m.Edit1}`);
      sheetLines(sheet, m.sheet);
      const save = document.createElement('button');
      save.type = 'button';
      save.textContent = 'Uložit postavu';
      save.setAttribute('aria-label', `Uložit postavu ${m.Edit1}`);
      save.onclick = () => download(m.kex, m.file, 'application/octet-stream');
      details.append(summary, sheet, save);
      li.append(details);
      return li;
    }));
    makeCards(party);
    $('print').disabled = false;
  }

  // A seed from the browser's cryptographic randomness: 64 bits as a decimal number.
  function randomSeed() {
    const words = crypto.getRandomValues(new Uint32Array(2));
    return ((BigInt(words[0]) << 32n) | BigInt(words[1])).toString();
  }

  function connect() {
    fill($('RasaGrp'), kex.races());
    fill($('PovoGrp'), kex.classes());
    fill($('presved'), kex.alignments());
    fill($('pohlav'), kex.sexes());
    $('RasaGrp').value = '4'; // the dialog's first choice: Člověk, Válečník
    $('PovoGrp').value = '0';

    $('Button2').onclick = () => {
      command(() => kex.newCharacter(Number($('RasaGrp').value), Number($('PovoGrp').value)));
    };
    $('BitBtn1').onclick = () => command(() => kex.reroll(), 1);
    $('BitBtn2').onclick = levelUp;
    $('Button1').onclick = () => {
      showError('');
      const caption = kex.probe();
      show(0);
      probeCaption = caption;
      $('Button1').textContent = caption || 'Zjisti rozmezí VX';
    };
    // The step shown is not the roll that started a cool-down, which ends.
    $('undo').onclick = () => { endCoolDown(); command(() => kex.undo()); };
    $('redo').onclick = () => { endCoolDown(); command(() => kex.redo()); };
    $('Edit1').oninput = () => { kex.rename($('Edit1').value); show(0, true); };
    $('Edit1').onblur = () => { kex.endTyping(); show(0); };
    $('presved').onchange = () => command(() => kex.setAlignment($('presved').selectedIndex));
    $('pohlav').onchange = () => command(() => kex.setSex($('pohlav').selectedIndex));
    $('load').onchange = () => { load($('load').files[0]); $('load').value = ''; };
    $('save').onclick = () => download(kex.save(), fileName('.kex'), 'application/octet-stream');
    $('export-txt').onclick = () => download(kex.exportAs('txt'), fileName('.txt'), 'text/plain;charset=windows-1250');
    $('export-csv').onclick = () => download(kex.exportAs('csv'), fileName('.csv'), 'text/csv;charset=utf-8');
    $('export-json').onclick = () => download(kex.exportAs('json'), fileName('.json'), 'application/json');
    $('odds').onclick = () => {
      const panel = $('Sance');
      panel.hidden = !panel.hidden;
      $('odds').setAttribute('aria-expanded', String(!panel.hidden));
      if (!panel.hidden) showOdds();
    };
    $('SanceHody').onchange = showOdds;
    recipeForm = KexRecipeForm(kex, {
      rows: $('recipe-rows'), add: $('recipe-add'), names: $('recipe-names'), load: $('recipe-load'), save: $('recipe-save'),
    }, sayParty, download);
    $('party').onclick = makeParty;
    $('print').onclick = () => window.print();

    document.addEventListener('keydown', (e) => {
      if (asking()) {
        questionKeys(e);
        return;
      }
      if (!(e.ctrlKey || e.metaKey) || e.altKey) return;
      const key = e.key.toLowerCase();
      // The history's keys work in the name box too, as the window's do; not in the party's fields.
      const typing = Boolean(document.activeElement?.closest('#druzina input, #druzina textarea'));
      if (key === 'z' && !e.shiftKey && !typing && !$('undo').disabled) { e.preventDefault(); $('undo').click(); }
      if ((key === 'y' || (key === 'z' && e.shiftKey)) && !typing && !$('redo').disabled) {
        e.preventDefault();
        $('redo').click();
      }
    });
    // A press on the question or its backdrop leaves the focus on the answer it was on.
    for (const id of ['Form3', 'Form3-zastena']) $(id).addEventListener('mousedown', (e) => e.preventDefault());
    document.addEventListener('dragover', (e) => { e.preventDefault(); document.body.classList.add('drop'); });
    document.addEventListener('dragleave', () => document.body.classList.remove('drop'));
    document.addEventListener('drop', (e) => {
      e.preventDefault();
      document.body.classList.remove('drop');
      // As the window takes a drop: the first file, if it is a character file.
      const file = e.dataTransfer && e.dataTransfer.files[0];
      if (file && /\.kex$/i.test(file.name) && !asking()) load(file);
    });
  }

  async function main() {
    // The runtime compiles kex.wasm while it downloads; the preload in the page has asked for it.
    kex = await KexCore();
    const param = new URLSearchParams(location.search).get('seed');
    const seeded = param !== null && kex.start(param, true);
    if (!seeded) kex.start(randomSeed(), false);
    connect();
    show(0);
    if (param !== null && !seeded) showError('Parametr seed musí být celé nezáporné číslo; hody jsou náhodné.');
    $('status').textContent = seeded ? `Připraveno (semínko ${param}).` : 'Připraveno.';
    document.documentElement.dataset.ready = '1';
  }

  // The worker fetches every file again to keep it: only once the page is usable, so that its
  // fetches do not share the line with the page's first load.
  main().catch((e) => {
    $('status').textContent = 'Jádro programu se nepodařilo načíst: ' + e;
  }).finally(() => {
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      navigator.serviceWorker.register('sw.js').catch(() => {});
    }
  });
})();
