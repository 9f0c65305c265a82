// The page around the game: a loading bar while the code and data download, plain-text messages
// for what stops the game, the phone keyboard for text fields, sound after the first touch and
// the offline copy. Loaded by index.html before the game's own index.js, which it then starts.
'use strict';

(function () {
  const chinese = (navigator.language || '').toLowerCase().startsWith('zh');
  const say = (zh, en) => (chinese ? zh : en);
  const loading = document.getElementById('loading');
  const fill = document.getElementById('loading-fill');
  const status = document.getElementById('loading-status');
  const message = document.getElementById('message');
  const canvas = document.getElementById('canvas');
  const field = document.getElementById('text-field');

  // Text only: a message never becomes mark-up, whatever it holds.
  function showMessage(text) {
    message.textContent = text;
    message.hidden = false;
    loading.hidden = true;
  }

  function setProgress(fraction, text) {
    const percent = Math.max(0, Math.min(100, Math.round(fraction * 100)));
    fill.style.width = percent + '%';
    loading.setAttribute('aria-valuenow', String(percent));
    if (text) status.textContent = text;
  }

  // Emscripten reports the data download as "Downloading data... (LOADED/TOTAL)".
  function onStatus(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    if (m && Number(m[2]) > 0) {
      const done = Number(m[1]) / Number(m[2]);
      const mb = (Number(m[2]) / 1048576).toFixed(1);
      setProgress(done, say('正在加载… ', 'Loading… ') + Math.round(done * 100) + '% / ' + mb + ' MB');
    } else if (text === '' && loading.dataset.started) {
      setProgress(1, say('正在启动…', 'Starting…'));
    }
  }

  if (location.protocol === 'file:') {
    showMessage(say(
      '这个页面需要通过网址打开，不能直接从文件打开。\n请用 scripts/web serve 启动本地服务器，或把 build/web/ 放到任意网站上。',
      'This page must be opened from a web address, not as a file.\n' +
        'Run scripts/web serve and open the address it prints, or put build/web/ on any web host.'));
    return;
  }

  // Browsers start sound only after a touch, click or key; SDL's audio context waits for one.
  function resumeAudio() {
    const sdl = window.Module && window.Module.SDL2;
    const context = sdl && sdl.audioContext;
    if (context && context.state === 'suspended') context.resume();
  }
  for (const type of ['pointerdown', 'pointerup', 'touchend', 'keydown']) {
    document.addEventListener(type, resumeAudio, { capture: true, passive: true });
  }
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // A real input over the game's text field while it is being edited, so a phone shows its
  // keyboard; the game reads the value back as plain text and draws the field itself.
  const textField = {
    submitted: false,
    show(x, y, w, h, value, maxLength) {
      field.style.left = x + 'px';
      field.style.top = y + 'px';
      field.style.width = Math.max(w, 1) + 'px';
      field.style.height = Math.max(h, 1) + 'px';
      if (maxLength > 0) field.maxLength = maxLength;
      else field.removeAttribute('maxlength');
      field.value = value;
      this.submitted = false;
      field.hidden = false;
      field.focus({ preventScroll: true });
    },
    hide() {
      if (field.hidden) return;
      field.blur();
      field.hidden = true;
      canvas.focus({ preventScroll: true });
    },
    value() {
      return field.value;
    },
    takeSubmit() {
      const was = this.submitted;
      this.submitted = false;
      return was;
    },
  };
  field.addEventListener('keydown', (e) => {
    if (e.key === 'Enter') {
      textField.submitted = true;
      e.preventDefault();
    }
  });
  // A second tap on the field reaches the input itself, which brings up the keyboard on phones
  // that only show it for a tap.
  field.addEventListener('pointerdown', () => field.focus({ preventScroll: true }));

  // Only a seed may come from the address (?seed=N): it replays a game as a test does; nothing
  // else of the command line is open to a link.
  const seed = new URLSearchParams(location.search).get('seed') || '';
  const gameArguments = /^[0-9]{1,19}$/.test(seed) ? ['--seed', seed] : [];

  window.Module = {
    canvas,
    arguments: gameArguments,
    // SDL_image and SDL_mixer read the packed files themselves; the browser's decoders would
    // only hold a second copy of every picture and sound.
    noImageDecoding: true,
    noAudioDecoding: true,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: onStatus,
    lcShowMessage: showMessage,
    lcTextField: textField,
    monitorRunDependencies: (left) => {
      if (left > 0) loading.dataset.started = '1';
    },
    onRuntimeInitialized: () => {
      setProgress(1, say('正在启动…', 'Starting…'));
      loading.hidden = true;
    },
    onAbort: (what) => {
      showMessage(say('游戏出错停止了：', 'The game stopped: ') + String(what || '') +
        say('\n请刷新页面。已保存的进度不会丢失。', '\nReload the page; saved progress is kept.'));
    },
  };

  window.addEventListener('error', (e) => {
    if (!loading.hidden) showMessage(say('无法加载游戏：', 'The game could not load: ') + e.message);
  });

  setProgress(0, say('正在加载…', 'Loading…'));
  const script = document.createElement('script');
  script.src = 'index.js';
  script.onerror = () => showMessage(say('无法下载游戏，请检查网络后刷新。',
    'The game could not be downloaded; check the connection and reload.'));
  document.body.appendChild(script);

  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((e) => console.warn('offline copy unavailable: ' + e));
    });
  }
})();
