// Runs before the game's main(): takes the game's Web Lock (one tab per origin plays: a second
// would overwrite the first one's progress at its next save, as a second desktop game on one
// data folder would), then loads the data folder from IndexedDB, so the launch sequence finds
// the saved progress. The page's events write it back.
var lcWeb = {
  lockHeld: false,
  mounted: false,  // the data folder was loaded; only then may it be written back
  loadError: '',
  saving: false,
  again: false,
  result: null,

  // The page's message line (shell.js), as text.
  showMessage: function (text) {
    if (Module['lcShowMessage']) Module['lcShowMessage'](text);
    else console.error(text);
  },

  // IndexedDB's error as the save-failure prompt tells it.
  describe: function (err) {
    if (!err) return 'unknown error';
    var name = err.name || '';
    var words = err.message || String(err);
    return name && words.indexOf(name) < 0 ? name + ': ' + words : words;
  },

  save: function () {
    if (!lcWeb.mounted) {
      // Writing an empty folder over a store that could not be read would erase it.
      lcWeb.result = { ok: false, full: false,
                       detail: 'the saved data in this browser could not be read (' + lcWeb.loadError +
                               '); nothing is written over it' };
      return;
    }
    if (lcWeb.saving) {
      lcWeb.again = true;
      return;
    }
    lcWeb.saving = true;
    FS.syncfs(false, function (err) {
      lcWeb.saving = false;
      lcWeb.result = err ? { ok: false, full: (err.name || '') === 'QuotaExceededError',
                             detail: lcWeb.describe(err) }
                         : { ok: true };
      if (lcWeb.again) {
        lcWeb.again = false;
        lcWeb.save();
      }
    });
  },

  load: function (done) {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    FS.syncfs(true, function (err) {
      if (err) {
        lcWeb.loadError = lcWeb.describe(err);
        console.error('data folder not loaded: ' + lcWeb.loadError);
      } else {
        lcWeb.mounted = true;
      }
      done();
    });
  },

  start: function (done) {
    if (!navigator.locks) {
      // Without the Web Locks API (an old browser, a page not served over https) tabs are not told apart.
      console.warn('no Web Locks API: a second tab of the game is not refused');
      lcWeb.lockHeld = true;
      lcWeb.load(done);
      return;
    }
    navigator.locks.request('layercrawl-data', { ifAvailable: true }, function (lock) {
      if (!lock) {
        done();  // the game's start refuses, with its message
        return;
      }
      lcWeb.lockHeld = true;
      lcWeb.load(done);
      return new Promise(function () {});  // held for the page's life
    });
  },
};

Module['preRun'] = (Module['preRun'] || []).concat([function () {
  addRunDependency('lc-data-folder');
  lcWeb.start(function () { removeRunDependency('lc-data-folder'); });
}]);

document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden' && Module['_lc_web_page_hidden']) Module['_lc_web_page_hidden']();
});
window.addEventListener('pagehide', function () {
  if (Module['_lc_web_page_closing']) Module['_lc_web_page_closing']();
});
// A page brought back from the back-forward cache had closed its store: start it again.
window.addEventListener('pageshow', function (event) {
  if (event.persisted) location.reload();
});
