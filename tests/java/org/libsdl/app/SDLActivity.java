package org.libsdl.app;

import android.content.Context;
import com.lockroom.testing.NetworkRemote;

/** Test double of the activity's static side: only the context the engine asks for. */
public class SDLActivity {
    protected SDLActivity() {}

    public static Context getContext() {
        return NetworkRemote.context();
    }
}
