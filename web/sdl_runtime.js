// SDL's emscripten audio and event code call these runtime functions, which
// the link leaves out unless something asks for them.
mergeInto(LibraryManager.library, {
  shadowshot_sdl_runtime__deps: ['$autoResumeAudioContext', '$dynCall'],
  shadowshot_sdl_runtime: function() {},
});
