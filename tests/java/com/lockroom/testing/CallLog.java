package com.lockroom.testing;

import java.lang.reflect.Proxy;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * Every call the test doubles receive, one line each, with each argument's value and Java type
 * written out, so that a test can read back exactly what crossed the bridge.
 */
public final class CallLog {
    private static final List<String> calls = new ArrayList<>();

    private CallLog() {}

    public static synchronized void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) line.append(", ");
            line.append(describe(args[i]));
        }
        calls.add(line.append(')').toString());
    }

    /** The calls since the last take, one per line, oldest first; forgets them. */
    public static synchronized String take() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    static String describe(Object value) {
        if (value == null) return "null";
        if (value instanceof String) return "\"" + value + "\"";
        if (value instanceof Float) return value + "f";
        if (value instanceof Double) return value + "d";
        if (value instanceof String[]) {
            StringBuilder text = new StringBuilder("String[]{");
            String[] items = (String[]) value;
            for (int i = 0; i < items.length; i++) text.append(i > 0 ? ", " : "").append(describe(items[i]));
            return text.append('}').toString();
        }
        if (value instanceof Map) {
            // Sorted, so that a line does not depend on the map's hashing.
            StringBuilder text = new StringBuilder(value.getClass().getName()).append('{');
            boolean first = true;
            for (Map.Entry<?, ?> entry : new TreeMap<>((Map<?, ?>) value).entrySet()) {
                text.append(first ? "" : ", ").append(typed(entry.getKey())).append('=').append(typed(entry.getValue()));
                first = false;
            }
            return text.append('}').toString();
        }
        if (Proxy.isProxyClass(value.getClass())) return "proxy(" + value.getClass().getInterfaces()[0].getName() + ")";
        return String.valueOf(value);
    }

    private static String typed(Object value) {
        return value == null ? "null" : value.getClass().getName() + ":" + describe(value);
    }
}
