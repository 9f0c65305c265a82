// The page script's side of the game's platform code (linked with --js-library). The state
// lives in lcWeb, set up by lc_pre.js before main(); under node (no page) there is none.
mergeInto(LibraryManager.library, {
  // 1 when this tab holds the game's lock (or there is no page to share it with).
  lc_web_tab_lock_held: function () {
    return typeof lcWeb === 'undefined' || lcWeb.lockHeld ? 1 : 0;
  },

  // Writes the data folder back to IndexedDB; a write asked for while one runs follows it.
  lc_web_save_data_folder: function () {
    if (typeof lcWeb !== 'undefined') lcWeb.save();
  },

  // The outcome of the write-backs since the last call: 0 none finished, 1 saved, 2 the storage
  // is full, 3 another failure (its words into detail).
  lc_web_take_save_result: function (detail, size) {
    if (typeof lcWeb === 'undefined' || !lcWeb.result) return 0;
    var result = lcWeb.result;
    lcWeb.result = null;
    if (result.ok) return 1;
    stringToUTF8(result.detail, detail, size);
    return result.full ? 2 : 3;
  },

  // Marks the first frame in the page's performance timeline ("lc-first-frame").
  lc_web_mark_first_frame: function () {
    if (typeof performance !== 'undefined' && performance.mark) performance.mark('lc-first-frame');
  },

  // Calls the game's f(id, text) with text as a C string that lives for the call.
  $lcWebCallWithText: function (f, id, text) {
    var size = lengthBytesUTF8(text) + 1;
    var p = _malloc(size);
    stringToUTF8(text, p, size);
    try {
      f(id, p);
    } finally {
      _free(p);
    }
  },

  // Offers the file at path as a download named name; 1 once handed to the browser.
  lc_web_download: function (path, name) {
    if (typeof document === 'undefined') return 0;
    try {
      var bytes = FS.readFile(UTF8ToString(path));
      var url = URL.createObjectURL(new Blob([bytes], { type: 'application/json' }));
      var a = document.createElement('a');
      a.href = url;
      a.download = UTF8ToString(name);
      a.hidden = true;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
      return 1;
    } catch (e) {
      console.error('download failed: ' + e);
      return 0;
    }
  },

  // Opens the page's file picker; the chosen file is copied into folder and the game told
  // (lc_web_file_picked). 0 when there is no page to pick in. Nothing is told when the player
  // picks nothing. A file far over what an import reads is cut: the import refuses it by size.
  lc_web_pick_file__deps: ['$lcWebCallWithText'],
  lc_web_pick_file: function (folder, id) {
    if (typeof document === 'undefined') return 0;
    var dir = UTF8ToString(folder);
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = '.json,application/json';
    input.hidden = true;
    input.addEventListener('change', function () {
      var file = input.files && input.files[0];
      input.remove();
      if (!file) return;
      var limit = 8 * 1024 * 1024;
      file.slice(0, limit + 1).arrayBuffer().then(function (buffer) {
        // The picked name is the player's: only its safe characters name the copy.
        var name = 'picked-' + String(file.name).replace(/[^A-Za-z0-9._-]/g, '_').slice(0, 80);
        var path = dir + '/' + name;
        FS.writeFile(path, new Uint8Array(buffer));
        lcWebCallWithText(Module['_lc_web_file_picked'], id, path);
      }, function (e) {
        console.error('the picked file could not be read: ' + e);
      });
    });
    document.body.appendChild(input);
    input.click();
    return 1;
  },

  // Copies text to the browser's clipboard; 1 when the browser took the request.
  lc_web_clipboard_write: function (text) {
    var value = UTF8ToString(text);
    if (typeof navigator !== 'undefined' && navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(value).catch(function (e) { console.warn('clipboard write refused: ' + e); });
      return 1;
    }
    if (typeof document === 'undefined') return 0;
    // A page not served over https has no clipboard API: the older copy command still works.
    var area = document.createElement('textarea');
    area.value = value;
    document.body.appendChild(area);
    area.select();
    var copied = false;
    try { copied = document.execCommand('copy'); } catch (e) { copied = false; }
    area.remove();
    return copied ? 1 : 0;
  },

  // Asks the browser for the clipboard's text; lc_web_clipboard_text gets it, or null when the
  // browser refused or holds no text.
  lc_web_clipboard_read__deps: ['$lcWebCallWithText'],
  lc_web_clipboard_read: function (id) {
    var tell = function (text) {
      if (text === null) {
        Module['_lc_web_clipboard_text'](id, 0);
        return;
      }
      lcWebCallWithText(Module['_lc_web_clipboard_text'], id, text);
    };
    if (typeof navigator === 'undefined' || !navigator.clipboard || !navigator.clipboard.readText) {
      setTimeout(function () { tell(null); }, 0);
      return;
    }
    navigator.clipboard.readText().then(function (text) { tell(text ? text : null); }, function (e) {
      console.warn('clipboard read refused: ' + e);
      tell(null);
    });
  },

  // A line for the player in the page, as text (never as markup).
  lc_web_show_message: function (text) {
    if (typeof lcWeb !== 'undefined') lcWeb.showMessage(UTF8ToString(text));
  },
});
