package ru.brambleworks.kidsums;

import android.os.Bundle;
import org.libsdl.app.SDLActivity;

/** SDL's activity for the game: the libraries it loads, and the back key kept for the game. */
public class KidsumsActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        // The game itself is libmain.so, the name SDL's Java side starts SDL_main from.
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        // The back key reaches the game as SDL_SCANCODE_AC_BACK (it quits from the lesson)
        // instead of closing the activity behind the game's back.
        nativeSetenv("SDL_ANDROID_TRAP_BACK_BUTTON", "1");
    }
}
