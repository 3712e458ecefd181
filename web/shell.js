// The page around the game: sizes the canvas (portrait, filling a phone, letterboxed on a wide
// screen, at the device's pixel ratio), shows the download, keeps the save in IndexedDB, turns the
// address's parameters into the game's settings, fetches the music once the game runs, and does
// what the game asks of the browser.
'use strict';

const kAspect = 9 / 16;  // the game's picture, width over height
const kDataDir = '/save';
const canvas = document.getElementById('canvas');
const bar = document.getElementById('bar');
const statusLine = document.getElementById('status');
const loading = document.getElementById('loading');
const fullscreenButton = document.getElementById('fullscreen');

// The canvas's size in CSS pixels; the game's window reads it (and the pixel ratio) at start and
// after every resize, and draws its own letterbox inside.
function layout() {
  const width = window.innerWidth, height = window.innerHeight;
  // A phone held upright is narrower than the picture: the canvas takes the whole screen.
  const fit = width / height <= kAspect ? [width, height] : [Math.round(height * kAspect), height];
  canvas.style.width = fit[0] + 'px';
  canvas.style.height = fit[1] + 'px';
}
layout();
window.addEventListener('resize', layout);

// ?autoplay=true&level=5 are the settings --autoplay true --level 5; the game reads SKYSPLIT_<NAME>.
function settingsFromAddress(env) {
  for (const [name, value] of new URLSearchParams(window.location.search)) {
    if (!/^[a-z][a-z0-9-]*$/.test(name)) continue;
    env['SKYSPLIT_' + name.toUpperCase().replace(/-/g, '_')] = value === '' ? 'true' : value;
  }
}

// Browsers start sound only after a gesture: the first touch, click or key resumes it.
function unlockSound() {
  const context = Module.SDL2 && Module.SDL2.audioContext;
  if (context && context.state === 'suspended') context.resume();
}
for (const kind of ['pointerdown', 'touchend', 'keydown']) window.addEventListener(kind, unlockSound, { capture: true });

// A hidden tab is silent (the game takes it as a focus loss and its frames stop).
document.addEventListener('visibilitychange', () => {
  const context = Module.SDL2 && Module.SDL2.audioContext;
  if (!context) return;
  if (document.hidden) context.suspend();
  else context.resume();
});

if (document.fullscreenEnabled || document.webkitFullscreenEnabled) {
  fullscreenButton.hidden = false;
  fullscreenButton.addEventListener('click', () => {
    const element = document.documentElement;
    if (document.fullscreenElement || document.webkitFullscreenElement) {
      (document.exitFullscreen || document.webkitExitFullscreen).call(document);
    } else {
      (element.requestFullscreen || element.webkitRequestFullscreen).call(element);
    }
    canvas.focus();
  });
}

// The data folder is a copy in memory of the page's IndexedDB: read at start, written back after
// each save (a write asked for while one runs follows it, so the last save always lands).
let persisting = false, persistAgain = false;
function persistWrites() {
  if (persisting) { persistAgain = true; return; }
  persisting = true;
  Module.FS.syncfs(false, (error) => {
    persisting = false;
    if (error) console.error('skysplit: the save could not be stored in the browser:', error);
    Module.savesStored = (Module.savesStored || 0) + 1;
    if (persistAgain) { persistAgain = false; persistWrites(); }
  });
}

function mountSaves() {
  const FS = Module.FS;
  FS.mkdir(kDataDir);
  FS.mount(Module.IDBFS, {}, kDataDir);
  Module.addRunDependency('saves');
  FS.syncfs(true, (error) => {
    if (error) console.error('skysplit: the browser\'s stored save could not be read:', error);
    Module.removeRunDependency('saves');
  });
}

// The files the pack's later.txt names (the music) are left out of the first download: fetched
// one after another once the game runs, the main screen's first, each written where the game
// looks for it and announced, so the game plays it from then on.
const kCookedDir = '/cooked';
async function fetchLater() {
  let list = '';
  try {
    list = Module.FS.readFile(kCookedDir + '/later.txt', { encoding: 'utf8' });
  } catch (error) {
    return;  // a pack without a list: everything came at once
  }
  for (const path of list.split('\n').filter((line) => line)) {
    try {
      const response = await fetch('later/' + path);
      if (!response.ok) throw new Error('HTTP ' + response.status);
      const bytes = new Uint8Array(await response.arrayBuffer());
      Module.FS.writeFile(kCookedDir + '/' + path, bytes);
      Module.ccall('skysplit_arrived', null, ['string'], [path]);
      Module.laterArrived = (Module.laterArrived || 0) + 1;
    } catch (error) {
      console.error('skysplit: ' + path + ' could not be fetched (the game goes on without it):', error.message);
    }
  }
}

var Module = {
  canvas: canvas,
  arguments: [],
  preRun: [function () {
    Module.ENV.SKYSPLIT_DATA_DIR = kDataDir;
    settingsFromAddress(Module.ENV);
    mountSaves();
  }],
  persistWrites: persistWrites,
  // A share goes to the share sheet where there is one, else to the clipboard.
  shareText: function (text) {
    if (navigator.share) {
      navigator.share({ text: text }).catch((error) => console.warn('skysplit: share:', error.message));
      return true;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).catch((error) => console.warn('skysplit: clipboard:', error.message));
      return true;
    }
    return false;
  },
  openUrl: function (url) {
    // With noopener the browser returns no handle, so there is nothing to check.
    window.open(url, '_blank', 'noopener');
    return true;
  },
  print: (text) => console.log(text),
  printErr: (text) => { console.warn(text); Module.lastError = text; },
  // A setting the game refuses (from the address) ends it before the first frame: say why.
  onExit: function (code) {
    if (code === 0) return;
    loading.hidden = false;
    statusLine.textContent = Module.lastError || 'The game stopped (' + code + ')';
  },
  setStatus: function (text) {
    const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (progress) bar.style.width = (100 * Number(progress[1]) / Number(progress[2])).toFixed(1) + '%';
    if (text) statusLine.textContent = text.replace(/\s*\(.*\)\s*$/, '…');
    else loading.hidden = true;
  },
  monitorRunDependencies: function (left) {
    if (left === 0) loading.hidden = true;
  },
  onRuntimeInitialized: function () {
    canvas.focus();
    Module.gameStarted = true;
    fetchLater();
  },
  onAbort: function (what) {
    loading.hidden = false;
    statusLine.textContent = 'The game stopped: ' + what;
  },
};
window.Module = Module;
