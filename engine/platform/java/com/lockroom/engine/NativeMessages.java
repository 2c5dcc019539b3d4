package com.lockroom.engine;

/**
 * Messages from Java libraries to the game's scene objects: the root object named
 * {@code objectName} has {@code method} called with {@code message} on the game's main thread.
 * Callable from any thread.
 */
public final class NativeMessages {
    private NativeMessages() {}

    public static native void send(String objectName, String method, String message);
}
