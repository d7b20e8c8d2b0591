// Appended after everything else in the program's script: tells the page that
// the whole script arrived and ran (load.js).
pageLoad.scriptEnds();
