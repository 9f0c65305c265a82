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

  // A line for the player in the page, as text (never as markup).
  lc_web_show_message: function (text) {
    if (typeof lcWeb !== 'undefined') lcWeb.showMessage(UTF8ToString(text));
  },
});
