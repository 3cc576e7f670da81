// What the page's tests ask of the running game (window.kidsumsProbe in the page): the scene,
// the lesson's exercise and where named objects are on the canvas.
#pragma once

namespace eng {
class Engine;
}

void set_probe_engine(eng::Engine* engine);
