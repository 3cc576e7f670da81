// Node has no Web Audio. A silent stand-in lets SDL open its browser audio device, so that
// SDL_mixer decodes sounds under node as it does in a page; it plays nothing.
if (typeof AudioContext === 'undefined') {
  globalThis.AudioContext = class {
    constructor() {
      this.sampleRate = 44100;
      this.destination = {};
      this.state = 'running';
    }
    createScriptProcessor() {
      return {connect() {}, disconnect() {}};
    }
    resume() {}
    close() {}
  };
  Module['SDL2'] = {audioContext: new AudioContext()};
}
if (typeof navigator === 'undefined') globalThis.navigator = {};
