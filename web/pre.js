// Runs inside the generated skyvault.js before the game starts. The writable folder (/save) is
// kept in the browser's IndexedDB: loaded before main runs, and flushed after every atomic write
// (the game's file layer calls persistFiles). The page reads the game's state report here too.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir("/save");
  FS.mount(IDBFS, {}, "/save");
  addRunDependency("skyvault-save");
  FS.syncfs(true, function (error) {
    if (error) console.warn("skyvault: the saved files cannot be read: " + error);
    removeRunDependency("skyvault-save");
  });
});

(function () {
  var flushing = false;
  var again = false;
  var waiting = [];

  function settle() {
    var done = waiting;
    waiting = [];
    done.forEach(function (resolve) { resolve(); });
  }

  // One flush at a time; a write during a flush asks for one more after it.
  Module.persistFiles = function () {
    if (flushing) {
      again = true;
      return;
    }
    flushing = true;
    FS.syncfs(false, function (error) {
      flushing = false;
      if (error) console.warn("skyvault: the saved files cannot be written: " + error);
      if (again) {
        again = false;
        Module.persistFiles();
      } else {
        settle();
      }
    });
  };

  // Resolves once every write so far is in IndexedDB.
  Module.whenSaved = function () {
    return new Promise(function (resolve) {
      if (!flushing) resolve();
      else waiting.push(resolve);
    });
  };

  // The game's state report: the same JSON object as the desktop's --state file.
  Module.stateReport = function () {
    var path = "/tmp/skyvault-state.json";
    if (Module.ccall("web_write_state", "number", ["string"], [path]) !== 0) return null;
    return JSON.parse(FS.readFile(path, { encoding: "utf8" }));
  };
})();
