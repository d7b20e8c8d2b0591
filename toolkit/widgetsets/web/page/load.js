// Written into the page's head, ahead of everything else: starts getting the
// program's WebAssembly, and says in one sentence why the program cannot start
// when something it needs is missing, damaged or blocked. The browser's own
// words go to the console only. Plain old JavaScript, so that even a browser
// too old for the program can still say that it is.
//
// The page's own words (these sentences, the close control's name) are in
// the first language of the browser's list that the page has, English where
// it has none; `pageSentences` (the build's, from the program's catalogues) holds
// their translations. The program's own texts keep their language.
var pageLoad = (function () {
  var language = chosenLanguage();
  var translations = pageSentences[language] || {};
  document.documentElement.lang = language;
  // The program's two files, named after it (fromServer, fromText), and the
  // page that holds them all in one file.
  var program = {script: '', wasm: '', singleFile: ''};

  function programNamed(name, singleFile) {
    program = {script: name + '.js', wasm: name + '.wasm', singleFile: singleFile || ''};
  }

  function chosenLanguage() {
    var browser = typeof navigator === 'object' ? navigator : {};
    var wanted = browser.languages && browser.languages.length ? browser.languages : [browser.language];
    for (var index = 0; index < wanted.length; ++index) {
      var primary = String(wanted[index] || '').toLowerCase().split('-')[0];
      if (primary === 'en' || Object.prototype.hasOwnProperty.call(pageSentences, primary)) return primary;
    }
    return 'en';
  }

  // An English sentence in the page's language; the sentence itself where
  // it has no translation. The sentences speak of "the program": a program's
  // English catalogue may say them with its own name.
  function tr(english) {
    var translated = translations[english];
    return typeof translated === 'string' && translated !== '' ? translated : english;
  }

  // The sentence with each "%s" replaced by the next value and each "%N$s"
  // by the Nth, so that a translation may put them in another order.
  function fill(pattern) {
    var values = Array.prototype.slice.call(arguments, 1);
    var next = 0;
    return pattern.replace(/%(%|s|(\d{1,2})\$s)/g, function (whole, kind, position) {
      if (kind === '%') return '%';
      var value = position ? values[Number(position) - 1] : values[next++];
      return value === undefined ? '' : String(value);
    });
  }

  // The close control of a window or notice, named in the page's words
  // among the program's texts.
  function nameCloseControl(close) {
    close.setAttribute('aria-label', tr('Close'));
    close.setAttribute('lang', language);
  }

  var ended = false;

  // What the player reads in place of the program: every other element of the
  // page (a window made before, a notice) goes, so that nothing overlaps it.
  // `asHeading`: the sentence is what the page is about now (the program
  // ended), its level-one heading.
  function say(text, offerReload, asHeading) {
    var line = document.getElementById('status');
    var words = line;
    line.textContent = '';
    if (asHeading) {
      words = document.createElement('h1');
      line.append(words);
    }
    words.textContent = text;
    if (offerReload) {
      var link = document.createElement('a');
      link.href = location.href;
      link.textContent = tr('Reload the page');
      words.append(' ', link);
    }
    for (var shown = line; shown !== document.body; shown = shown.parentNode) {
      var siblings = shown.parentNode.children;
      for (var index = 0; index < siblings.length; ++index) {
        if (siblings[index] !== shown) siblings[index].hidden = true;
      }
    }
    line.hidden = false;
  }

  function whenReady(action) {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', action);
    else action();
  }

  function cannotStart(text, browserWords) {
    if (ended) return;
    ended = true;
    if (browserWords !== undefined) console.error(String(browserWords));
    whenReady(function () { say(text, false); });
  }

  function missing(file, status) {
    // TRANSLATORS: a file's name, then the web server's error number.
    cannotStart(fill(tr('The program cannot start because the file %s is missing on the web server (error %s): ' +
                        'whoever looks after the page must upload all the files of its folder.'), file, status));
  }

  function damaged(file, browserWords) {
    cannotStart(fill(tr('The program cannot start because the file %s is damaged or incomplete: ' +
                        'whoever looks after the page must upload it again, unchanged, from the package.'), file),
                browserWords);
  }

  function notReached(file, browserWords) {
    if (location.protocol === 'file:') {
      // TRANSLATORS: the names of the page's two files, the one opened and
      // the one to open instead.
      cannotStart(fill(tr('The program cannot start because %s was opened straight from the disk: ' +
                          'please open %s from the package, or put the folder on a web server.'),
                       'index.html', program.singleFile), browserWords);
    } else {
      cannotStart(fill(tr('The program cannot start because the browser could not load the file %s: please check ' +
                          'the Internet connection and whether a content blocker blocks the page, then reload it.'),
                       file), browserWords);
    }
  }

  // Why compiling or starting the WebAssembly failed.
  function wasmFailed(error) {
    var words = String(error && error.message || error);
    // Chromium names the policy; Firefox says a call was "blocked by CSP".
    if (/Content Security Policy|\bCSP\b|unsafe-eval|Refused to compile/i.test(words)) {
      cannotStart(tr("The program cannot start because the site's security rules forbid WebAssembly: " +
                     "whoever looks after the page must allow 'wasm-unsafe-eval' in its Content-Security-Policy."),
                  words);
    } else if (error instanceof WebAssembly.LinkError) {
      cannotStart(fill(tr('The program cannot start because %s and %s do not belong together: ' +
                          'whoever looks after the page must upload both from the same package.'),
                       program.script, program.wasm), words);
    } else {
      damaged(program.wasm, words);
    }
  }

  // The program's promise once the player has been told why it cannot
  // start: it never settles, so the program never starts.
  function told() {
    return new Promise(function () {});
  }

  // The served folder: the program `name`'s WebAssembly, compiled while it
  // streams in where the server says what it is (application/wasm), from its
  // bytes where the server does not. `singleFile` is the page that plays
  // when opened from the disk.
  function fromServer(name, singleFile) {
    programNamed(name, singleFile);
    if (ended) return null;
    var file = program.wasm;
    return fetch(file).then(function (response) {
      if (!response.ok) {
        missing(file, response.status);
        return told();
      }
      var compiled = /^application\/wasm\b/.test(response.headers.get('Content-Type') || '')
        ? WebAssembly.compileStreaming(response)
        : response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
      return compiled.catch(function (error) {
        wasmFailed(error);
        return told();
      });
    }, function (error) {
      notReached(file, error);
      return told();
    });
  }

  // The single file: the program `name` travels inside the page,
  // base64-encoded.
  function fromText(name, base64) {
    programNamed(name);
    if (ended) return null;
    var text = atob(base64);
    var bytes = new Uint8Array(text.length);
    for (var index = 0; index < text.length; ++index) bytes[index] = text.charCodeAt(index);
    return WebAssembly.compile(bytes).catch(function (error) {
      wasmFailed(error);
      return told();
    });
  }

  // The program's script did not come.
  function scriptFailed(file) {
    if (location.protocol === 'file:') {
      notReached(file);
      return;
    }
    fetch(file, {method: 'HEAD'}).then(function (response) {
      if (response.ok) notReached(file, 'the script ' + file + ' was sent but not run');
      else missing(file, response.status);
    }, function (error) { notReached(file, error); });
  }

  // The program's script calls this as its very last statement: a script cut
  // off where it still parses runs, but never gets here.
  var scriptComplete = false;
  function scriptEnds() {
    scriptComplete = true;
  }

  // The script came but did not run to its end (cut off, or not a script).
  function scriptArrived(file) {
    if (!scriptComplete) damaged(file, 'the script ' + file + ' did not run to its end');
  }

  // The page's style sheet did not come: the player gets the sentence the
  // page shows without it (assemble_page.mjs), in their language alone.
  function styleSheetFailed() {
    cannotStart(tr('The program cannot start because some of its files did not arrive: ' +
                   'if the address of the page does not end in "/", add one and reload the page; ' +
                   'otherwise whoever looks after the page must upload all the files of its folder.'));
  }

  // The program stopped while it ran; reloading starts it afresh.
  function programFailed(browserWords) {
    if (ended) return;
    ended = true;
    console.error(String(browserWords));
    say(tr('The program stopped because of an internal error: please reload the page.'), true);
  }

  function programEnded() {
    if (ended) return;
    ended = true;
    say(tr('The program has ended. Start again:'), true, true);
  }

  // What the player does on the written window before the program runs: each
  // answer chosen and each press, in order, for the program to take over
  // with the window (widgets.js); from then on its own elements listen.
  var earlyActions = [];
  var programTookOver = false;
  function keep(selector) {
    return function (event) {
      var target = event.target;
      if (!programTookOver && target.matches && target.matches(selector)) earlyActions.push(target);
    };
  }
  document.addEventListener('change', keep('.window[data-written] input'), true);
  document.addEventListener('click', keep('.window[data-written] button'), true);

  function takeEarlyActions() {
    programTookOver = true;
    var taken = earlyActions;
    earlyActions = [];
    return taken;
  }

  // --- placement on the page ---------------------------------------------

  // The program's lengths are pixels of a page at the browser's usual font
  // size (16 pixels). The page sizes them in rem (the unit --unit of
  // page_style.css, 1/16 rem), so that a player who set a larger default font gets
  // larger windows as well as larger text, and the stored layout holds
  // exactly at the usual size. Where the player's settings make text larger
  // still (a minimum font size, wider text spacing), the unit grows by
  // `growth` until every text fits its control (widgets.js).
  var kUnitsPerRem = 16;
  var growth = 1;

  function length(units) {
    return 'calc(' + units + ' * var(--unit))';
  }

  function grow(factor) {
    growth *= factor;
    document.documentElement.style.setProperty('--unit', 'calc(' + growth + 'rem / ' + kUnitsPerRem + ')');
  }

  // How many of the page's pixels one of the program's lengths is now.
  function pixelsPerUnit() {
    var root = typeof getComputedStyle === 'function' ? parseFloat(getComputedStyle(document.documentElement).fontSize) : 0;
    return (root > 0 ? root : kUnitsPerRem) / kUnitsPerRem * growth;
  }

  // The layout viewport: on a phone, the width the page asked for, however
  // far a window too wide for it would let the browser zoom out.
  function pageSize() {
    var root = document.documentElement;
    return {width: root.clientWidth, height: root.clientHeight};
  }

  // The nearest place to `place` (in page pixels) where all of `box` lies on
  // the page (its top left corner where the box is larger than the page).
  function keptOnPage(place, box) {
    var page = pageSize();
    var size = box.getBoundingClientRect();
    return {
      left: Math.max(0, Math.min(place.left, page.width - size.width)),
      top: Math.max(0, Math.min(place.top, page.height - size.height))
    };
  }

  function moveTo(box, place) {
    box.style.left = place.left + 'px';
    box.style.top = place.top + 'px';
  }

  // What a window adds around its client area (page_style.css): a border of one
  // pixel each side, and above it a title bar of 2 rem (32 units) with a
  // border of one pixel below.
  var kFrameUnits = {width: 2, height: 2 + 33};

  // The media query under which a window whose client area is `size` does
  // not fit the page. The page's written window is placed by the same query
  // in its style sheet (assemble_page.mjs), so that the browser lays it out
  // in its final place from the first paint and the program, taking it
  // over, changes nothing the player sees. A media query's em is the
  // browser's default font size, as the page's rem is.
  function oneColumnQuery(size) {
    return '(width < ' + (size.width * growth + kFrameUnits.width) / kUnitsPerRem + 'em), (height < ' +
        (size.height * growth + kFrameUnits.height) / kUnitsPerRem + 'em)';
  }

  var placedSizes = typeof WeakMap === 'function' ? new WeakMap() : null;

  // A window keeps its stored layout wherever all of it fits the page, as
  // near its stored place `place` as the page allows. Where it does not
  // fit, it spans the page's width and its controls stand in one column,
  // sized for fingers and for eyes that zoomed in (page_style.css, .one-column);
  // the page scrolls down to the rest. Nothing is scaled down, so zooming in
  // enlarges text. Nothing is measured: the browser works it all out.
  function placeWindow(node, place, size) {
    placedSizes.set(node, size);
    if (node.hidden) return;
    node.classList.toggle('one-column', window.matchMedia(oneColumnQuery(size)).matches);
    node.style.left = 'max(0px, min(' + length(place.left) + ', 100% - ' + length(size.width) + ' - 2px))';
    node.style.top = 'max(0px, min(' + length(place.top) + ', 100% - ' + length(size.height) + ' - 2rem - 3px))';
  }

  // The query `node` was last placed by (the page's build writes it down).
  function oneColumnQueryOf(node) {
    return oneColumnQuery(placedSizes.get(node));
  }

  // The written window's close control, named in the player's language (the
  // build wrote it in English); a name, so nothing is painted again.
  whenReady(function () {
    var written = document.querySelectorAll('.window[data-written] .title-bar .close');
    for (var index = 0; index < written.length; ++index) nameCloseControl(written[index]);
  });

  // The program's script tells whether it came (load) or not (error) with
  // events that do not bubble: the page hears them on their way down.
  function isProgramScript(target) {
    return target && target.tagName === 'SCRIPT' && program.script !== '' &&
        new URL(target.src, document.baseURI).pathname.split('/').pop() === program.script;
  }
  document.addEventListener('error', function (event) {
    if (isProgramScript(event.target)) scriptFailed(program.script);
  }, true);

  // The page's style sheet stands before this script in the page's head, so
  // that the browser fetches both at once (after the policy in a <meta>,
  // which the page carries, Chromium fetches nothing ahead of a script that
  // stops the parser), and a script runs only once the style sheets before
  // it came or failed: by now the sheet's rules hold, or it did not arrive
  // (a server answered without it), or a policy refused it, and so it was
  // never fetched. Either leaves a page that cannot be played.
  var styleSheet = document.querySelectorAll('link[rel~="stylesheet"]')[0];
  if (styleSheet && getComputedStyle(document.documentElement).getPropertyValue('--unit') === '') {
    var answered = performance.getEntriesByName(styleSheet.href).some(function (fetched) {
      return fetched.responseStatus !== 0;
    });
    if (answered) {
      styleSheetFailed();
    } else {
      cannotStart(tr("The program cannot start because the site's security rules forbid its style sheet: " +
                     "whoever looks after the page must allow style-src 'self' in its Content-Security-Policy."),
                  'style-src refused ' + styleSheet.href);
    }
  }
  document.addEventListener('load', function (event) {
    if (isProgramScript(event.target)) scriptArrived(program.script);
  }, true);

  if (typeof WebAssembly !== 'object' || typeof fetch !== 'function' || typeof Promise !== 'function') {
    cannotStart(tr('The program cannot start because this browser does not run WebAssembly: ' +
                   'please open it in a current Firefox, Chrome, Edge or Safari.'));
  }

  return {
    fromServer: fromServer, fromText: fromText, scriptFailed: scriptFailed, scriptEnds: scriptEnds,
    scriptArrived: scriptArrived,
    wasmFailed: wasmFailed, programFailed: programFailed, programEnded: programEnded,
    takeEarlyActions: takeEarlyActions, nameCloseControl: nameCloseControl,
    cannotPlay: function () { return ended; },
    pageSize: pageSize, keptOnPage: keptOnPage, moveTo: moveTo, placeWindow: placeWindow,
    length: length, grow: grow, pixelsPerUnit: pixelsPerUnit, oneColumnQueryOf: oneColumnQueryOf,
  };
})();
