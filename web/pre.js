// Runs inside the generated skyvault.js before the game starts. The writable folder (/save) is
// kept in the browser's IndexedDB: loaded before main runs, and flushed after every atomic write
// (the game's file layer calls persistFiles). Without IndexedDB, or when the saved files cannot
// be read, the game runs on a folder in memory and the page says progress will not be kept. The
// page reads the game's state report here too, and the sound starts on the first gesture.
(function () {
  var kLoadSeconds = 10;
  var kFlushSeconds = 10;
  var kRetryLimitSeconds = 30;
  // "idb" once the saved files are loaded; "none" when nothing can be kept this session.
  var store = "none";
  var onAbort = null;

  function hasIndexedDB() {
    try {
      return !!window.indexedDB;
    } catch (error) {
      return false;
    }
  }

  function notify(kind) {
    if (Module.showNotice) Module.showNotice(kind);
  }

  // IndexedDB reports a failed write (a full quota) by aborting the transaction, which the file
  // system's store does not watch: its callback would never run. Each transaction it opens is
  // watched here, and an open that fails without an error becomes one.
  function watchTransactions() {
    var getDB = IDBFS.getDB;
    IDBFS.getDB = function (name, callback) {
      getDB(name, function (error, db) {
        if (!error && !db) return callback(new Error("IndexedDB cannot be opened"));
        if (db && !db.skyvaultWatched) {
          db.skyvaultWatched = true;
          var transaction = db.transaction;
          db.transaction = function () {
            var opened = transaction.apply(db, arguments);
            opened.addEventListener("abort", function () {
              if (onAbort) onAbort(opened.error || new Error("the store refused the write"));
            });
            return opened;
          };
        }
        callback(error, db);
      });
    };
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir("/save");
    if (!hasIndexedDB()) {
      console.warn("skyvault: no IndexedDB; progress will not be kept");
      notify("none");
      return;
    }
    watchTransactions();
    FS.mount(IDBFS, {}, "/save");
    addRunDependency("skyvault-save");
    var settled = false;
    function loaded(error) {
      if (settled) return;
      settled = true;
      clearTimeout(watchdog);
      if (error) {
        // Writing now could replace a profile that is there but unreadable: keep nothing.
        console.warn("skyvault: the saved files cannot be read: " + error + "; progress will not be kept");
        notify("none");
      } else {
        store = "idb";
      }
      removeRunDependency("skyvault-save");
    }
    var watchdog = setTimeout(function () {
      loaded(new Error("no answer in " + kLoadSeconds + " s"));
    }, kLoadSeconds * 1000);
    FS.syncfs(true, loaded);
  });

  var flushing = false;
  var again = false;
  var failures = 0;
  var attempt = 0;
  var retry = null;
  var waiting = [];

  function settle(saved) {
    var done = waiting;
    waiting = [];
    done.forEach(function (resolve) {
      resolve(saved);
    });
  }

  // One flush at a time; a write during a flush asks for one more after it. A failed flush is
  // tried again, sooner for a new write, and the player hears of it from the second failure on.
  function flush() {
    if (store !== "idb") return settle(false);
    if (flushing) {
      again = true;
      return;
    }
    clearTimeout(retry);
    flushing = true;
    again = false;
    var id = ++attempt;
    var watchdog = setTimeout(function () {
      finished(new Error("no answer in " + kFlushSeconds + " s"));
    }, kFlushSeconds * 1000);
    function finished(error) {
      if (id !== attempt || !flushing) return;
      flushing = false;
      onAbort = null;
      clearTimeout(watchdog);
      if (error) {
        failures++;
        console.warn("skyvault: the saved files cannot be written (" + failures + "): " + error);
        if (failures === 2) notify("failing");
        retry = setTimeout(flush, Math.min(kRetryLimitSeconds, Math.pow(2, failures - 1)) * 1000);
        settle(false);
        return;
      }
      if (failures >= 2) notify("saved");
      failures = 0;
      if (again) flush();
      else settle(true);
    }
    onAbort = finished;
    FS.syncfs(false, finished);
  }
  Module.persistFiles = flush;

  // Resolves once every write so far is in IndexedDB (true), or the flush failed or nothing can
  // be kept (false).
  Module.whenSaved = function () {
    return new Promise(function (resolve) {
      if (store !== "idb") resolve(false);
      else if (!flushing && !again) resolve(failures === 0);
      else waiting.push(resolve);
    });
  };
  Module.saveStore = function () {
    return store;
  };

  // The game's state report: the same JSON object as the desktop's --state file.
  Module.stateReport = function () {
    var path = "/tmp/skyvault-state.json";
    if (Module.ccall("web_write_state", "number", ["string"], [path]) !== 0) return null;
    return JSON.parse(FS.readFile(path, { encoding: "utf8" }));
  };

  // Browsers start sound only within a gesture they count: a touch's end, a click, a key, not a
  // touch's start (whose default the game cancels, so no mouse events follow). The mixer's audio
  // context is resumed on each of them for as long as it is not running.
  function resumeAudio() {
    var sdl = Module["SDL2"];
    var context = sdl && sdl.audioContext;
    if (context && context.state !== "running" && context.state !== "closed") {
      context.resume().catch(function () {});
    }
  }
  ["touchend", "pointerup", "click", "keydown", "mousedown"].forEach(function (type) {
    window.addEventListener(type, resumeAudio, { capture: true, passive: true });
  });
  Module.audioState = function () {
    var sdl = Module["SDL2"];
    return sdl && sdl.audioContext ? sdl.audioContext.state : "none";
  };
})();
