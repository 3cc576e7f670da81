// Runs before the game module: the game's data folder, the store on IndexedDB and the page's
// query as the program's arguments. (Sound: SDL opens it at the first voice, which follows a
// tap, and resumes it at every gesture, as browsers start audio only after one.)
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.KIDSUMS_ROOT = "/kidsums";
  // SDL's data folder in the browser; the store file lives under it.
  FS.mkdir("/libsdl");
  FS.mount(IDBFS, {}, "/libsdl");
  addRunDependency("kidsums-store");
  FS.syncfs(true, function (err) {
    if (err) console.warn("kidsums: the store in IndexedDB cannot be read:", err);
    removeRunDependency("kidsums-store");
  });
});

// Copies the data folder to IndexedDB. IDBFS writes a copy in one transaction, so a tab closed
// meanwhile keeps the last whole copy; a save during a copy is copied again after it.
(function () {
  var running = false, again = false;
  Module.kidsumsPersist = function () {
    if (running) {
      again = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.warn("kidsums: the store cannot be written to IndexedDB:", err);
      Module.kidsumsSaves = (Module.kidsumsSaves || 0) + 1;
      if (again) {
        again = false;
        Module.kidsumsPersist();
      }
    });
  };
})();

// The data that follows the first frame (app/web_game.cmake), and the question voices of the
// display language (code: "de", "ja" ...; one package per language, so that a child's device
// fetches one language's voices only): each package's loader adds a run dependency and removes
// it once its files are in place. The service worker, which fetches every file to keep them
// offline, starts then too, so that the first frame has the network to itself.
Module.kidsumsLoadLater = function (code) {
  if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js");
  Module.monitorRunDependencies = function (left) {
    if (left === 0 && Module.calledRun) Module.kidsumsLaterLoaded = true;
  };
  ["kidsums_later.js", "kidsums_q_" + code + ".js"].forEach(function (src) {
    var script = document.createElement("script");
    script.src = src;
    script.onerror = function () {
      console.warn("kidsums: the rest of the game's data cannot be loaded (" + src + ")");
    };
    document.body.appendChild(script);
  });
};

// ?lang=de, ?seed=7 and ?ads=none as arguments; the browser's own languages otherwise.
if (typeof window !== "undefined") {
  var query = new URLSearchParams(window.location.search);
  Module.arguments = Module.arguments || [];
  [["lang", "--lang"], ["seed", "--seed"], ["ads", "--ads"]].forEach(function (p) {
    var v = query.get(p[0]);
    if (v) Module.arguments.push(p[1], v);
  });
  // A waiting game runs on a slow timer (app/web_main.cpp): input brings the frames back at once.
  var wake = function () {
    if (Module.calledRun) Module._kidsums_wake();
  };
  ["pointerdown", "pointermove", "touchstart", "touchmove", "keydown", "wheel", "resize",
    "visibilitychange"].forEach(function (e) {
    window.addEventListener(e, wake, { capture: true, passive: true });
  });
}
