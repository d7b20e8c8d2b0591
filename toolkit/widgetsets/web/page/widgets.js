// The page side of the web widget set, linked into the program's script
// (project1.js) ahead of Emscripten's own code. The program makes and changes
// the elements of its windows through these functions, each element named by
// the number its peer was given; what the player does is queued here and
// fetched by the program's event loop, which judges it.
const QuizWidgets = (() => {
  const kEvent = {click: 1, choose: 2, closeRequest: 3};
  const elements = new Map();
  const queue = [];
  let wakeEventLoop = null;
  let topLayer = 0;
  let frontWindow = null;

  const desktop = () => document.getElementById('desktop');

  function make(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  function post(kind, element, argument = 0) {
    queue.push({kind, element, argument});
    if (wakeEventLoop) {
      const wake = wakeEventLoop;
      wakeEventLoop = null;
      wake();
    }
  }

  async function nextEvent() {
    while (queue.length === 0) await new Promise((resolve) => { wakeEventLoop = resolve; });
    return queue.shift();
  }

  // A close control as window frames have one: reached by pointer, not by Tab.
  function closeControl(onClose) {
    const close = make('button', 'close');
    close.type = 'button';
    close.tabIndex = -1;
    close.setAttribute('aria-label', 'Schließen');
    close.addEventListener('click', onClose);
    return close;
  }

  function titleBar(id, caption, onClose) {
    const bar = make('div', 'title-bar');
    const text = make('span', 'caption', caption);
    text.id = `quiz-caption-${id}`;
    bar.append(text, closeControl(onClose));
    return {bar, text};
  }

  // --- windows -------------------------------------------------------------

  function createWindow(id, caption) {
    if (!announcement) prepareAnnouncements();
    const node = make('div', 'window');
    node.hidden = true;
    node.setAttribute('role', 'dialog');
    const {bar, text} = titleBar(id, caption, () => post(kEvent.closeRequest, id));
    node.setAttribute('aria-labelledby', text.id);
    const client = make('div', 'client');
    node.append(bar, client);
    node.addEventListener('keydown', (event) => cycleFocus(event, client));
    desktop().append(node);
    elements.set(id, {kind: 'window', node, caption: text, content: client, place: {left: 0, top: 0}});
  }

  // Stored position where the viewport has room for the whole window; else
  // moved and, when the window is larger than the viewport, scaled down as a
  // whole so that all of it shows.
  function placeWindow(record) {
    const node = record.node;
    if (node.hidden) return;
    const width = node.offsetWidth;
    const height = node.offsetHeight;
    const room = document.documentElement;
    const scale = Math.min(1, room.clientWidth / width, room.clientHeight / height);
    const left = Math.max(0, Math.min(record.place.left, room.clientWidth - width * scale));
    const top = Math.max(0, Math.min(record.place.top, room.clientHeight - height * scale));
    node.style.left = `${left}px`;
    node.style.top = `${top}px`;
    node.style.transform = scale < 1 ? `scale(${scale})` : '';
  }

  function placeAllWindows() {
    for (const record of elements.values()) if (record.kind === 'window') placeWindow(record);
  }

  // The controls Tab stops at, in the order of the page (the program puts
  // them in tab order), and where in each the focus lands.
  function tabStops(client) {
    return [...client.children].filter((child) => !child.hidden && !child.disabled &&
        (child.matches('button') || child.querySelector('input')));
  }

  function focusInto(stop, forward) {
    if (stop.matches('button')) {
      stop.focus();
      return;
    }
    const answers = [...stop.querySelectorAll('input')];
    (answers.find((answer) => answer.checked) || (forward ? answers[0] : answers[answers.length - 1])).focus();
  }

  // Tab and Shift+Tab go round the window's controls, as in a desktop window.
  function cycleFocus(event, client) {
    if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
    const stops = tabStops(client);
    if (stops.length === 0) return;
    event.preventDefault();
    const forward = !event.shiftKey;
    const current = stops.findIndex((stop) => stop.contains(document.activeElement));
    const next = current < 0 ? (forward ? 0 : stops.length - 1)
                             : (current + (forward ? 1 : stops.length - 1)) % stops.length;
    focusInto(stops[next], forward);
  }

  function bringToFront(id) {
    const record = elements.get(id);
    record.node.style.zIndex = String(++topLayer);
    frontWindow = record.node;
    const stops = tabStops(record.content);
    if (stops.length > 0 && !record.node.contains(document.activeElement)) focusInto(stops[0], true);
  }

  // --- controls ------------------------------------------------------------

  function addControl(id, parent, node, record) {
    node.classList.add('control');
    elements.get(parent).content.append(node);
    elements.set(id, Object.assign({node, caption: node, content: node}, record));
  }

  function createButton(id, parent, caption) {
    const node = make('button', 'button', caption);
    node.type = 'button';
    node.addEventListener('click', () => post(kEvent.click, id));
    addControl(id, parent, node, {kind: 'button'});
  }

  function createLabel(id, parent, caption) {
    addControl(id, parent, make('span', 'label', caption), {kind: 'label'});
  }

  function createRadioGroup(id, parent, caption) {
    const node = make('fieldset', 'radio-group');
    node.setAttribute('role', 'radiogroup');
    const legend = make('legend', '', caption);
    legend.id = `quiz-caption-${id}`;
    node.setAttribute('aria-labelledby', legend.id);
    node.append(legend);
    addControl(id, parent, node, {kind: 'radio-group', caption: legend, answers: []});
  }

  // The frame's border and caption band, so that the answers' coordinates
  // count from the group's client area as the program computed it.
  function setGroupFrame(id, x, y) {
    const node = elements.get(id).node;
    node.style.borderWidth = `${x}px`;
    node.style.setProperty('--caption-band', `${y}px`);
  }

  function clearAnswers(id) {
    const record = elements.get(id);
    for (const answer of record.answers) answer.label.remove();
    record.answers = [];
  }

  function addAnswer(id, text) {
    const record = elements.get(id);
    const index = record.answers.length;
    const label = make('label', 'answer');
    const input = make('input');
    input.type = 'radio';
    input.name = `quiz-group-${id}`;
    input.addEventListener('change', () => post(kEvent.choose, id, index));
    label.append(input, make('span', '', text));
    record.node.append(label);
    record.answers.push({label, input});
  }

  function placeAnswer(id, index, left, top, width, height) {
    setBox(elements.get(id).answers[index].label, left, top, width, height);
  }

  function checkAnswer(id, index) {
    elements.get(id).answers.forEach((answer, position) => { answer.input.checked = position === index; });
  }

  // --- shared --------------------------------------------------------------

  function setBox(node, left, top, width, height) {
    Object.assign(node.style, {left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px`});
  }

  function setBounds(id, left, top, width, height) {
    const record = elements.get(id);
    if (record.kind === 'window') {
      record.place = {left, top};
      Object.assign(record.content.style, {width: `${width}px`, height: `${height}px`});
      placeWindow(record);
    } else {
      setBox(record.node, left, top, width, height);
    }
  }

  function setCaption(id, text) {
    const record = elements.get(id);
    record.caption.textContent = text;
    if (record.kind === 'label') announce(record.node);
  }

  function setVisible(id, visible) {
    const record = elements.get(id);
    record.node.hidden = !visible;
    if (record.kind === 'window' && visible) {
      QuizPage.programShown();
      placeWindow(record);
    }
    if (record.kind === 'label') announce(record.node);
  }

  // A label that appears or changes in a showing window (the result line)
  // is read out: screen readers follow the focus, and speak a live region
  // when its text changes, but not one that appears with its text already in
  // it. So the page keeps one live region from the start, unseen (quiz.css),
  // and the label's text goes into it once the program has moved the focus
  // on, so that it is heard after the window it belongs to.
  let announcement = null;
  let announcing = false;

  function prepareAnnouncements() {
    announcement = make('p', 'announcement');
    announcement.setAttribute('role', 'status');
    document.body.append(announcement);
  }

  function announce(label) {
    if (announcing || label.hidden || label.closest('.window').hidden) return;
    announcing = true;
    setTimeout(() => {
      announcing = false;
      if (!label.hidden && label.isConnected) announcement.textContent = label.textContent;
    });
  }

  function setEnabled(id, enabled) {
    const record = elements.get(id);
    if (record.kind === 'window') record.node.inert = !enabled;
    else if (record.kind !== 'label') record.node.disabled = !enabled;
  }

  function moveToTabPosition(id) {
    const node = elements.get(id).node;
    node.parentNode.append(node);
  }

  function remove(id) {
    const record = elements.get(id);
    if (!record) return;
    record.node.remove();
    elements.forEach((other, key) => { if (!other.node.isConnected) elements.delete(key); });
  }

  function measureText(text) {
    let probe = document.getElementById('quiz-measure');
    if (!probe) {
      probe = make('span', 'measure');
      probe.id = 'quiz-measure';
      probe.setAttribute('aria-hidden', 'true');
      desktop().append(probe);
    }
    probe.textContent = text;
    const box = probe.getBoundingClientRect();
    return {width: Math.ceil(box.width), height: Math.ceil(box.height)};
  }

  // --- the notice ----------------------------------------------------------

  // A dismissed notice stays on the page, unseen and out of reach
  // (quiz.css), until the player's next key or press, or for this long: a
  // screen reader whose focus was on its OK button follows the focus into the
  // next window only while that button still exists, and it takes its time.
  const kDismissedNoticeLingers = 3000;

  function removeWhenPlayerMovesOn(dialog) {
    const remove = () => {
      clearTimeout(timer);
      window.removeEventListener('keydown', remove, true);
      window.removeEventListener('pointerdown', remove, true);
      dialog.remove();
    };
    const timer = setTimeout(remove, kDismissedNoticeLingers);
    window.addEventListener('keydown', remove, true);
    window.addEventListener('pointerdown', remove, true);
  }

  // A modal <dialog>: the page beneath is inert until OK, Enter, Escape or
  // the close control dismisses it. It is a dialog rather than an alert
  // dialog: screen readers speak an alert that appears and then the focus
  // inside it, so its text would be heard twice.
  function showNotice(title, text) {
    return new Promise((resolve) => {
      const dialog = make('dialog', 'notice');
      const {bar, text: caption} = titleBar('notice', title, () => dialog.close());
      dialog.setAttribute('aria-labelledby', caption.id);
      const message = make('p', 'notice-text', text);
      message.id = 'quiz-notice-text';
      dialog.setAttribute('aria-describedby', message.id);
      const buttons = make('div', 'notice-buttons');
      const ok = make('button', '', 'OK');
      ok.type = 'button';
      ok.addEventListener('click', () => dialog.close());
      buttons.append(ok);
      dialog.append(bar, message, buttons);
      // As in a desktop message box, a click beside the buttons (on the text,
      // the frame or the page beneath) leaves the focus on OK.
      dialog.addEventListener('mousedown', (event) => {
        if (!event.target.closest('button')) event.preventDefault();
      });
      // Closing gave the focus back to the control that opened the notice;
      // the program, going on, moves it to the next window.
      dialog.addEventListener('close', () => {
        resolve();
        removeWhenPlayerMovesOn(dialog);
      }, {once: true});
      document.body.append(dialog);
      dialog.showModal();
      centreOverFrontWindow(dialog);
      ok.focus();
    });
  }

  // Like a desktop message box, the notice opens over the window it belongs to.
  function centreOverFrontWindow(dialog) {
    if (!frontWindow || frontWindow.hidden) return;
    const owner = frontWindow.getBoundingClientRect();
    const own = dialog.getBoundingClientRect();
    const room = document.documentElement;
    const left = Math.max(0, Math.min(owner.left + (owner.width - own.width) / 2, room.clientWidth - own.width));
    const top = Math.max(0, Math.min(owner.top + (owner.height - own.height) / 2, room.clientHeight - own.height));
    Object.assign(dialog.style, {inset: 'auto', margin: '0', left: `${left}px`, top: `${top}px`});
  }

  function showFatalError(title, message) {
    QuizPage.failed(`${title}: ${message}`);
  }

  window.addEventListener('resize', placeAllWindows);

  return {
    nextEvent, createWindow, createButton, createLabel, createRadioGroup, remove,
    setCaption, setBounds, setVisible, setEnabled, bringToFront, moveToTabPosition,
    setGroupFrame, clearAnswers, addAnswer, placeAnswer, checkAnswer,
    showNotice, showFatalError, measureText,
  };
})();
