// The page side of the web widget set, linked into the program's script
// ahead of Emscripten's own code. The program's peers make and
// change the elements of its windows through these functions, each element
// named by the number its peer was given, and each call saying whether it
// is for a window or a control; what the player does is queued here and
// fetched by the program's event loop, which judges it.
//
// The same functions wrote the first window into the page at build time
// (write_first_window.mjs runs the program on a small DOM). When the program
// makes that window in the browser, each call takes the written element of
// its number instead of making a new one, as server-written pages are
// hydrated: nothing is removed or painted again, and the answer chosen, the
// focus and the presses made there before the program ran stay done.
const PageWidgets = (() => {
  const kEvent = {click: 1, choose: 2, closeRequest: 3};
  const elements = new Map();
  const windows = new Set();
  const queue = [];
  let wakeEventLoop = null;
  let topLayer = 0;
  let frontWindow = null;
  // The open notice, and where the player dragged it (null: over its window).
  let notice = null;

  const desktop = () => document.getElementById('desktop');

  // The program's texts are in its own language, which the desktop carries
  // (the page's own words may be in another); so are those shown outside it.
  function inProgramLanguage(node) {
    node.lang = desktop().lang;
    return node;
  }

  function make(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  // Every element a peer makes carries its number, so that the program finds
  // it again in a page written with it.
  const elementId = (id) => `page-${id}`;

  // --- the written window ----------------------------------------------------

  // The elements of the program's windows, written ones taken over and new
  // ones, each with its peer's number.
  const owners = new WeakMap();

  // A written window that is not what the program makes is a page built
  // from another program: the player gets the program's own elements, and
  // the console (which every browser test reads) says so.
  function staleWrittenWindow(what) {
    console.error(`The page's written first window does not match the program (${what}); rebuild the page.`);
  }

  // The written element for the peer `id` that the program makes as
  // `selector` with the text `caption` (in the element `captionOf` finds),
  // or null where the page has none; one that differs is removed.
  function writtenElement(id, selector, caption, captionOf = (node) => node) {
    const node = document.getElementById(elementId(id));
    if (!node || !node.closest('.window[data-written]')) return null;
    const text = node.matches(selector) ? captionOf(node) : null;
    if (text && text.textContent === caption) {
      owners.set(node, id);
      return node;
    }
    staleWrittenWindow(`element ${id} is not ${selector} "${caption}"`);
    node.remove();
    return null;
  }

  // Once the program shows a written window: whatever of it the program did
  // not take over goes, and what the player did there before the program ran
  // reaches the program now, in order, for the core to judge like any input.
  function finishTakeOver(record) {
    const node = record.node;
    if (!node.hasAttribute('data-written')) return;
    for (const part of node.querySelectorAll('[id^="page-"]:not([id^="page-caption-"]), .answer')) {
      if (!owners.has(part) && part.isConnected) {
        staleWrittenWindow(`the program has no ${part.id || part.className} "${part.textContent}"`);
        part.remove();
      }
    }
    node.removeAttribute('data-written');
    for (const target of pageLoad.takeEarlyActions()) deliverEarly(target);
  }

  function deliverEarly(target) {
    if (!target.isConnected) return;
    const owner = target.closest('.answer') ? target.closest('.radio-group') : target;
    const id = owners.get(owner);
    if (id === undefined) {
      const window = target.closest('.window');
      if (target.matches('.close') && owners.has(window)) post(kEvent.closeRequest, owners.get(window));
      return;
    }
    if (owner === target) post(kEvent.click, id);
    else post(kEvent.choose, id, elements.get(id).answers.findIndex((answer) => answer.input === target));
  }

  // --- events ----------------------------------------------------------------

  function post(kind, element, argument = 0) {
    // The program takes the written window over step by step, letting the
    // page run in between (BetweenStartSteps): until it shows the window,
    // the page's head keeps what the player does there (load.js) and
    // finishTakeOver hands it on, once.
    const record = elements.get(element);
    if (record && record.node.closest('.window[data-written]')) return;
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

  function closeControl(onClose) {
    const close = make('button', 'close');
    close.type = 'button';
    pageLoad.nameCloseControl(close);
    close.addEventListener('click', onClose);
    return close;
  }

  function titleBar(id, caption, onClose) {
    const bar = make('div', 'title-bar');
    const text = make('span', 'caption', caption);
    text.id = `page-caption-${id}`;
    const close = closeControl(onClose);
    bar.append(text, close);
    return {bar, text, close};
  }

  function writtenTitleBar(node, onClose) {
    const bar = node.querySelector('.title-bar');
    const close = bar.querySelector('.close');
    // The page's head names it once the page is parsed, which may be after
    // the program has taken it over.
    pageLoad.nameCloseControl(close);
    close.addEventListener('click', onClose);
    return {bar, text: bar.querySelector('.caption'), close};
  }

  // --- placement -----------------------------------------------------------

  // Placing boxes on the page is the page head's (load.js), which places
  // the written window before any other script runs.
  const {pageSize, keptOnPage, moveTo, length} = pageLoad;

  // Dragging the title bar moves the box (a window or the notice) within the
  // page, by mouse, pen or finger; `moved` hears each place it reaches.
  function dragToMove(bar, box, moved) {
    bar.addEventListener('pointerdown', (event) => {
      // A window in one column spans the page; the page scrolls it instead.
      if (!event.isPrimary || event.button !== 0 || event.target.closest('button') ||
          box.matches('.window.one-column')) return;
      const start = box.getBoundingClientRect();
      const grip = {x: event.clientX - start.left, y: event.clientY - start.top};
      const follow = (move) => {
        const place = keptOnPage({left: move.clientX - grip.x, top: move.clientY - grip.y}, box);
        moveTo(box, place);
        moved(place);
      };
      const release = () => {
        bar.removeEventListener('pointermove', follow);
        bar.removeEventListener('pointerup', release);
        bar.removeEventListener('pointercancel', release);
      };
      bar.setPointerCapture(event.pointerId);
      bar.addEventListener('pointermove', follow);
      bar.addEventListener('pointerup', release);
      bar.addEventListener('pointercancel', release);
      event.preventDefault();
    });
  }

  function placeWindow(record) {
    pageLoad.placeWindow(record.node, record.place, record.size);
  }

  function placeAllWindows() {
    for (const record of windows) placeWindow(record);
  }

  // How much a box must grow for `content` (a rectangle on the page) to lie
  // inside it, to a pixel's rounding.
  function growthFor(box, content) {
    let needed = 1;
    if (content.right > box.right + 1) needed = Math.max(needed, (content.right - box.left) / box.width);
    if (content.bottom > box.bottom + 1) needed = Math.max(needed, (content.bottom - box.top) / box.height);
    if (content.height > box.height + 1) needed = Math.max(needed, content.height / box.height);
    return needed;
  }

  // How much a window's lengths must grow for each of its texts to fit its
  // control: at the browser's usual settings every framed element holds its
  // content, text and children (its scrolled extent, and the glyphs, which
  // may stand out of a line set tighter than the font). A label has no
  // frame: its text may run past its box, but not past the window's client
  // area. A window in one column wraps its texts instead.
  function growthNeeded(node) {
    let needed = 1;
    if (node.hidden || node.classList.contains('one-column')) return needed;
    const range = document.createRange();
    for (const box of node.querySelectorAll('.caption, .client, .control:not(.label), legend, .answer')) {
      if (!box.checkVisibility() || box.clientWidth === 0 || box.clientHeight === 0) continue;
      if (box.scrollWidth > box.clientWidth + 1) needed = Math.max(needed, box.scrollWidth / box.clientWidth);
      if (box.scrollHeight > box.clientHeight + 1) needed = Math.max(needed, box.scrollHeight / box.clientHeight);
      range.selectNodeContents(box);
      needed = Math.max(needed, growthFor(box.getBoundingClientRect(), range.getBoundingClientRect()));
    }
    return needed;
  }

  // The windows grow (all alike, as the program's layout is one) until the
  // texts of `record`'s window fit; a window that then no longer fits the
  // page stands in one column. At the usual settings nothing changes.
  const kGrowthSteps = 4;
  function growToFit(record) {
    for (let step = 0; step < kGrowthSteps; ++step) {
      const needed = growthNeeded(record.node);
      if (needed === 1) return;
      pageLoad.grow(needed);
      placeAllWindows();
    }
  }

  // --- windows -------------------------------------------------------------

  function createWindow(id, caption) {
    if (!announcement) prepareAnnouncements();
    const closeRequest = () => post(kEvent.closeRequest, id);
    let node = writtenElement(id, '.window', caption, (window) => window.querySelector('.title-bar .caption'));
    let titled;
    let client;
    if (node) {
      titled = writtenTitleBar(node, closeRequest);
      client = node.querySelector('.client');
    } else {
      node = make('div', 'window');
      node.id = elementId(id);
      node.hidden = true;
      node.setAttribute('role', 'dialog');
      titled = titleBar(id, caption, closeRequest);
      node.setAttribute('aria-labelledby', titled.text.id);
      client = make('div', 'client');
      node.append(titled.bar, client);
      desktop().append(node);
      owners.set(node, id);
    }
    const record = {node, caption: titled.text, close: titled.close, content: client, place: {left: 0, top: 0},
      size: {width: 0, height: 0}};
    node.addEventListener('keydown', (event) => cycleFocus(event, record));
    // The player's place for the window stands until the program moves it.
    dragToMove(titled.bar, node, (place) => {
      const unit = pageLoad.pixelsPerUnit();
      record.place = {left: place.left / unit, top: place.top / unit};
    });
    elements.set(id, record);
    windows.add(record);
  }

  // The controls Tab stops at, in the order of the page (the program puts
  // them in tab order): a button, or a group's answers followed by the
  // controls inside the group. A hidden or disabled group takes those with
  // it.
  function tabStops(container) {
    const stops = [];
    for (const child of container.children) {
      if (child.hidden || child.disabled || !child.matches('.control')) continue;
      if (child.matches('button')) stops.push(child);
      if (!child.matches('.radio-group')) continue;
      if (answerInputs(child).length > 0) stops.push(child);
      stops.push(...tabStops(child));
    }
    return stops;
  }

  // A group's own answers, not those of a group inside it.
  const answersOf = (group) => [...group.children].filter((child) => child.matches('.answer'));
  const answerInputs = (group) => answersOf(group).map((answer) => answer.querySelector('input'));

  // Whether the focus is on `stop` itself (on a group: on one of its
  // answers, not on a control inside it).
  function hasFocus(stop) {
    const focused = document.activeElement;
    return stop.matches('button') ? stop === focused : answerInputs(stop).includes(focused);
  }

  // The close control comes first, as it does on the page, so that the
  // keyboard can end the program as the pointer can.
  function windowTabStops(record) {
    return [record.close, ...tabStops(record.content)];
  }

  function focusInto(stop, forward) {
    if (stop.matches('button')) {
      stop.focus();
      return;
    }
    const answers = answerInputs(stop);
    (answers.find((answer) => answer.checked) || (forward ? answers[0] : answers[answers.length - 1])).focus();
  }

  // Tab and Shift+Tab go round the window's controls, as in a desktop window.
  function cycleFocus(event, record) {
    if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
    const stops = windowTabStops(record);
    event.preventDefault();
    const forward = !event.shiftKey;
    const current = stops.findIndex(hasFocus);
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

  // A control's element: the written one of its number where there is one,
  // else the one `makeNew` makes, put into its window.
  function addControl(id, parent, selector, caption, captionOf, makeNew, record = () => ({})) {
    let node = writtenElement(id, selector, caption, captionOf);
    if (!node) {
      node = makeNew();
      owners.set(node, id);
      node.id = elementId(id);
      node.classList.add('control');
      elements.get(parent).content.append(node);
    }
    const made = Object.assign({node, caption: node, content: node}, record(node));
    elements.set(id, made);
    return made;
  }

  // A button, a group and an answer show a caption with the access key the
  // program read from it (`key`, '' for none); the element showing it takes
  // the key, as a label takes it for its answer's mark.
  function setAccessKey(node, key) {
    if (key) node.setAttribute('accesskey', key);
    else node.removeAttribute('accesskey');
  }

  function createButton(id, parent, caption, key) {
    const {node} = addControl(id, parent, 'button.button', caption, undefined, () => {
      const button = make('button', 'button', caption);
      button.type = 'button';
      return button;
    }, (button) => ({keyed: button}));
    setAccessKey(node, key);
    node.addEventListener('click', () => post(kEvent.click, id));
  }

  function createLabel(id, parent, caption) {
    addControl(id, parent, 'span.label', caption, undefined, () => make('span', 'label', caption));
  }

  function createRadioGroup(id, parent, caption, key) {
    const {keyed} = addControl(id, parent, 'fieldset.radio-group', caption, (group) => group.querySelector('legend'), () => {
      const node = make('fieldset', 'radio-group');
      node.setAttribute('role', 'radiogroup');
      const legend = make('legend', '', caption);
      legend.id = `page-caption-${id}`;
      node.setAttribute('aria-labelledby', legend.id);
      node.append(legend);
      return node;
    }, (node) => {
      const legend = node.querySelector('legend');
      return {caption: legend, keyed: legend, answers: [], written: answersOf(node)};
    });
    setAccessKey(keyed, key);
  }

  // The frame's border and caption band, so that the answers' coordinates
  // count from the group's client area as the program computed it.
  function setGroupFrame(id, x, y) {
    const node = elements.get(id).node;
    node.style.borderWidth = length(x);
    node.style.setProperty('--caption-band', length(y));
  }

  function clearAnswers(id) {
    const record = elements.get(id);
    for (const answer of record.answers) answer.label.remove();
    // Written answers stand in only for the group's first items.
    if (record.answers.length > 0) record.written = [];
    record.answers = [];
  }

  // The written answer at `index` if it reads `text`.
  function writtenAnswer(id, record, index, text) {
    const label = record.written[index];
    if (!label) return null;
    const shown = label.querySelector('span');
    if (shown && shown.textContent === text && label.querySelector('input')) {
      owners.set(label, id);
      return label;
    }
    staleWrittenWindow(`answer ${index} is not "${text}"`);
    label.remove();
    return null;
  }

  function addAnswer(id, text, key) {
    const record = elements.get(id);
    const index = record.answers.length;
    let label = writtenAnswer(id, record, index, text);
    if (!label) {
      label = make('label', 'answer');
      const input = make('input');
      input.type = 'radio';
      input.name = `page-group-${id}`;
      label.append(input, make('span', '', text));
      owners.set(label, id);
      const previous = record.answers[index - 1];
      (previous ? previous.label : record.caption).after(label);
    }
    setAccessKey(label, key);
    const input = label.querySelector('input');
    input.addEventListener('change', () => post(kEvent.choose, id, index));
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
    Object.assign(node.style, {left: length(left), top: length(top), width: length(width), height: length(height)});
  }

  // A window's place on the page, and the size of its client area.
  function setWindowBounds(id, left, top, width, height) {
    const record = elements.get(id);
    record.place = {left, top};
    record.size = {width, height};
    Object.assign(record.content.style, {width: length(width), height: length(height)});
    placeWindow(record);
  }

  function setControlBounds(id, left, top, width, height) {
    const node = elements.get(id).node;
    setBox(node, left, top, width, height);
    // A window in one column stacks its controls from top to bottom.
    node.style.order = String(top);
  }

  function setCaption(id, text, key = '') {
    const record = elements.get(id);
    record.caption.textContent = text;
    if (record.keyed) setAccessKey(record.keyed, key);
  }

  function setWindowVisible(id, visible) {
    const record = elements.get(id);
    record.node.hidden = !visible;
    if (visible) {
      PageStart.programShown();
      placeWindow(record);
      growToFit(record);
      finishTakeOver(record);
    }
  }

  function setControlVisible(id, visible) {
    elements.get(id).node.hidden = !visible;
  }

  // A label that appears or changes in a showing window (the result line)
  // is read out: screen readers follow the focus, and speak a live region
  // when its text changes, but not one that appears with its text already in
  // it. So the page keeps one live region from the start, unseen (page_style.css),
  // and the label's text goes into it once the program has moved the focus
  // on, so that it is heard after the window it belongs to.
  let announcement = null;
  let announcing = false;

  function prepareAnnouncements() {
    announcement = inProgramLanguage(make('p', 'announcement'));
    announcement.setAttribute('role', 'status');
    document.body.append(announcement);
  }

  function announce(id) {
    const label = elements.get(id).node;
    if (announcing || label.hidden || label.closest('.window').hidden) return;
    announcing = true;
    setTimeout(() => {
      announcing = false;
      if (!label.hidden && label.isConnected) announcement.textContent = label.textContent;
    });
  }

  function setWindowEnabled(id, enabled) {
    elements.get(id).node.inert = !enabled;
  }

  function setControlEnabled(id, enabled) {
    elements.get(id).node.disabled = !enabled;
  }

  // Tab follows the order of the page: the controls of `ids` go last, in
  // that order. Elements already in it stay where they are, as a moved
  // element would lose the focus.
  function setTabOrder(parent, ids) {
    const content = elements.get(parent).content;
    const ordered = ids.map((id) => elements.get(id).node);
    const rest = [...content.children].filter((child) => !ordered.includes(child));
    const wanted = [...rest, ...ordered];
    if (wanted.every((node, index) => content.children[index] === node)) return;
    content.append(...ordered);
  }

  function remove(id) {
    const record = elements.get(id);
    if (!record) return;
    record.node.remove();
    windows.delete(record);
    elements.forEach((other, key) => { if (!other.node.isConnected) elements.delete(key); });
  }

  function measureText(text) {
    let probe = document.getElementById('page-measure');
    if (!probe) {
      probe = make('span', 'measure');
      probe.id = 'page-measure';
      probe.setAttribute('aria-hidden', 'true');
      desktop().append(probe);
    }
    probe.textContent = text;
    // In the program's lengths, which the page sizes in rem.
    const box = probe.getBoundingClientRect();
    const unit = pageLoad.pixelsPerUnit();
    return {width: Math.ceil(box.width / unit), height: Math.ceil(box.height / unit)};
  }

  // --- the notice ----------------------------------------------------------

  // A dismissed notice stays on the page, unseen and out of reach
  // (page_style.css), until the player's next key or press, or for this long: a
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
      const dialog = inProgramLanguage(make('dialog', 'notice'));
      const {bar, text: caption, close} = titleBar('notice', title, () => dialog.close());
      // OK, Enter and Escape dismiss the notice from the keyboard; as in a
      // desktop message box, its close control is the pointer's.
      close.tabIndex = -1;
      dialog.setAttribute('aria-labelledby', caption.id);
      const message = make('p', 'notice-text', text);
      message.id = 'page-notice-text';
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
        notice = null;
        resolve();
        removeWhenPlayerMovesOn(dialog);
      }, {once: true});
      notice = {dialog, place: null};
      const opened = notice;
      dragToMove(bar, dialog, (place) => { opened.place = place; });
      document.body.append(dialog);
      dialog.showModal();
      placeNotice();
      ok.focus();
    });
  }

  // Like a desktop message box, the notice stands over the window it belongs
  // to (over the part of it in view), in the same layout, until the player
  // drags it elsewhere; wherever it is, all of it stays on the page.
  function placeNotice() {
    if (!notice) return;
    const dialog = notice.dialog;
    dialog.classList.toggle('one-column', Boolean(frontWindow && frontWindow.classList.contains('one-column')));
    // Measured in the top left corner, where nothing narrows it.
    Object.assign(dialog.style, {inset: 'auto', margin: '0', left: '0px', top: '0px'});
    moveTo(dialog, keptOnPage(notice.place || overFrontWindow(dialog), dialog));
  }

  function overFrontWindow(dialog) {
    const page = pageSize();
    let shown = {left: 0, top: 0, right: page.width, bottom: page.height};
    if (frontWindow && !frontWindow.hidden) {
      const owner = frontWindow.getBoundingClientRect();
      shown = {left: Math.max(owner.left, 0), top: Math.max(owner.top, 0),
        right: Math.min(owner.right, page.width), bottom: Math.min(owner.bottom, page.height)};
    }
    const size = dialog.getBoundingClientRect();
    return {left: (shown.left + shown.right - size.width) / 2, top: (shown.top + shown.bottom - size.height) / 2};
  }

  function showFatalError(title, message) {
    PageStart.failed(`${title}: ${message}`);
  }

  // Zooming, turning a phone or resizing the browser re-places everything.
  window.addEventListener('resize', () => {
    placeAllWindows();
    placeNotice();
  });

  return {
    nextEvent, remove, setCaption,
    createWindow, setWindowBounds, setWindowVisible, setWindowEnabled, bringToFront,
    createButton, createLabel, createRadioGroup, setControlBounds, setControlVisible, setControlEnabled,
    setTabOrder, announce, setGroupFrame, clearAnswers, addAnswer, placeAnswer, checkAnswer,
    showNotice, showFatalError, measureText,
  };
})();
