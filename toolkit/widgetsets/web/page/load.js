// Written into the page's head, ahead of everything else: starts getting the
// program's WebAssembly, and says in one German sentence why the quiz cannot
// start when something it needs is missing, damaged or blocked. The browser's
// own words go to the console only. Plain old JavaScript, so that even a
// browser too old for the quiz can still say that it is.
var quizLoad = (function () {
  var host = 'Wer die Seite betreut, muss ';
  var ended = false;
  // The program's two files, named after it (fromServer, fromText).
  var program = {script: '', wasm: ''};

  function programNamed(name) {
    program = {script: name + '.js', wasm: name + '.wasm'};
  }

  function sentence(reason, remedy) {
    return 'Das Quiz kann nicht starten, weil ' + reason + ': ' + remedy;
  }

  // What the player reads in place of the quiz: every other element of the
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
      link.textContent = 'Seite neu laden';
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
    cannotStart(sentence('die Datei ' + file + ' auf dem Webserver fehlt (Fehler ' + status + ')',
                         host + 'alle Dateien des Quiz-Ordners hochladen.'));
  }

  function damaged(file, browserWords) {
    cannotStart(sentence('die Datei ' + file + ' beschädigt oder unvollständig ist',
                         host + 'sie noch einmal unverändert aus dem Paket hochladen.'), browserWords);
  }

  function notReached(file, browserWords) {
    if (location.protocol === 'file:') {
      cannotStart(sentence('index.html direkt von der Festplatte geöffnet wurde',
                           'Öffnen Sie bitte quiz.html aus dem Paket, oder legen Sie den Ordner auf einen Webserver.'),
                  browserWords);
    } else {
      cannotStart(sentence('der Browser die Datei ' + file + ' nicht laden konnte',
                           'Prüfen Sie bitte die Internetverbindung und ob ein Inhaltsblocker die Seite sperrt, und laden Sie sie dann neu.'),
                  browserWords);
    }
  }

  // Why compiling or starting the WebAssembly failed.
  function wasmFailed(error) {
    var words = String(error && error.message || error);
    if (/Content Security Policy|unsafe-eval|Refused to compile/i.test(words)) {
      cannotStart(sentence('die Sicherheitsregeln der Website WebAssembly verbieten',
                           host + "in ihrer Content-Security-Policy 'wasm-unsafe-eval' erlauben."), words);
    } else if (error instanceof WebAssembly.LinkError) {
      cannotStart(sentence(program.script + ' und ' + program.wasm + ' nicht zueinander passen',
                           host + 'beide aus demselben Paket hochladen.'), words);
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
  // bytes where the server does not.
  function fromServer(name) {
    programNamed(name);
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

  // The program stopped while it ran; reloading starts it afresh.
  function programFailed(browserWords) {
    if (ended) return;
    ended = true;
    console.error(String(browserWords));
    say('Das Quiz ist wegen eines inneren Fehlers stehen geblieben: Laden Sie die Seite bitte neu.', true);
  }

  function programEnded() {
    if (ended) return;
    ended = true;
    say('Das Programm ist beendet. Neu starten:', true, true);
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

  // The layout viewport: on a phone, the width the page asked for, however
  // far a window too wide for it would let the browser zoom out.
  function pageSize() {
    var root = document.documentElement;
    return {width: root.clientWidth, height: root.clientHeight};
  }

  // The nearest place to `place` where all of `box` lies on the page (its
  // top left corner where the box is larger than the page).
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

  // A window keeps its stored layout wherever all of it fits the page. Where
  // it does not, it spans the page's width and its controls stand in one
  // column, sized for fingers and for eyes that zoomed in; the page scrolls
  // down to the rest. Nothing is scaled down, so zooming in enlarges text.
  function placeWindow(node, place) {
    if (node.hidden) return;
    node.classList.remove('one-column');
    var page = pageSize();
    var size = node.getBoundingClientRect();
    var fits = size.width <= page.width && size.height <= page.height;
    node.classList.toggle('one-column', !fits);
    moveTo(node, fits ? keptOnPage(place, node) : {left: 0, top: 0});
  }

  // The written window, as the page is parsed, before its first paint: on a
  // phone it comes in one column from the start, as the program will place
  // it, rather than off the screen at its desktop place.
  function placeWrittenWindows() {
    var written = document.querySelectorAll('.window[data-written]');
    for (var index = 0; index < written.length; ++index) {
      var node = written[index];
      placeWindow(node, {left: parseInt(node.style.left, 10) || 0, top: parseInt(node.style.top, 10) || 0});
    }
  }

  if (typeof WebAssembly !== 'object' || typeof fetch !== 'function' || typeof Promise !== 'function') {
    cannotStart(sentence('dieser Browser kein WebAssembly ausführt',
                         'Öffnen Sie es bitte in einem aktuellen Firefox, Chrome, Edge oder Safari.'));
  }

  return {
    fromServer: fromServer, fromText: fromText, scriptFailed: scriptFailed, scriptEnds: scriptEnds,
    scriptArrived: scriptArrived,
    wasmFailed: wasmFailed, programFailed: programFailed, programEnded: programEnded,
    takeEarlyActions: takeEarlyActions,
    pageSize: pageSize, keptOnPage: keptOnPage, moveTo: moveTo, placeWindow: placeWindow,
    placeWrittenWindows: placeWrittenWindows,
  };
})();
