// library_sinkhole.js: the web driver's calls into the page: copying saves to IndexedDB and telling the page what happened.
mergeInto(LibraryManager.library, {
  // Copies the in-memory save folder to IndexedDB. One copy runs at a time; a save made during a copy asks for
  // one more when it ends. Module.storageSyncs counts finished copies. SDL's Web Audio code needs the two helpers.
  sinkhole_sync_storage__deps: ["$autoResumeAudioContext", "$dynCall"],
  sinkhole_sync_storage: function () {
    if (Module.storageSyncBusy) {
      Module.storageSyncAgain = true;
      return;
    }
    Module.storageSyncBusy = true;
    function run() {
      FS.syncfs(false, function (error) {
        if (error) console.error("sinkhole: saving to the browser's storage failed: " + error);
        if (Module.storageSyncAgain) {
          Module.storageSyncAgain = false;
          run();
          return;
        }
        Module.storageSyncBusy = false;
        Module.storageSyncs = (Module.storageSyncs || 0) + 1;
      });
    }
    run();
  },

  // Tells the page the game drew its first frame ("first-frame"), could not start ("error") or ended ("end").
  sinkhole_page_event: function (name, detail) {
    if (Module.onGameEvent) Module.onGameEvent(UTF8ToString(name), UTF8ToString(detail));
  },
});
