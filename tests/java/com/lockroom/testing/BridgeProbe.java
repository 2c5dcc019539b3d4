package com.lockroom.testing;

import com.lockroom.engine.NativeMessages;

/** What the JNI tests call to see what crossed the bridge, and to call native proxies back. */
public final class BridgeProbe {
    private int count;

    public BridgeProbe(int start) {
        count = start;
    }

    public int next() {
        return ++count;
    }

    public static String echo(String text) {
        return text;
    }

    /** The text's UTF-16 code units, as hexadecimal numbers separated by spaces. */
    public static String units(String text) {
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < text.length(); i++) out.append(i > 0 ? " " : "").append(Integer.toHexString(text.charAt(i)));
        return out.toString();
    }

    public static String join(String[] parts) {
        return parts == null ? "null" : String.join("|", parts);
    }

    public static String nothing() {
        return null;
    }

    public static boolean isNull(Object value) {
        return value == null;
    }

    public static int fail(String why) {
        throw new IllegalArgumentException(why);
    }

    /** Calls the probe `times` times, on this thread or on one of its own; answers what answer() gave. */
    public static int callProbe(Probe probe, String text, float number, int times, boolean ownThread)
            throws InterruptedException {
        int[] answer = new int[1];
        Runnable calls = () -> {
            for (int i = 0; i < times; i++) probe.hear(text, number);
            answer[0] = probe.answer();
        };
        if (ownThread) {
            Thread thread = new Thread(calls, "probe-caller");
            thread.start();
            thread.join();
        } else {
            calls.run();
        }
        return answer[0];
    }

    public static String describe(Object probe) {
        return probe + " " + probe.equals(probe) + " " + (probe.hashCode() == System.identityHashCode(probe));
    }

    /** A message to a scene object, sent on this thread or on one of its own. */
    public static void send(String object, String method, String message, boolean ownThread)
            throws InterruptedException {
        Runnable sending = () -> NativeMessages.send(object, method, message);
        if (!ownThread) {
            sending.run();
            return;
        }
        Thread thread = new Thread(sending, "message-sender");
        thread.start();
        thread.join();
    }
}
