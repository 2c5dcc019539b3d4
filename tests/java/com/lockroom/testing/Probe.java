package com.lockroom.testing;

/** An interface the JNI tests implement with a native proxy. */
public interface Probe {
    void hear(String text, float number);

    int answer();
}
