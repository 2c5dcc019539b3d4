package com.lockroom.engine;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/**
 * Routes every call of a Java interface into the game's native code. The native side knows its
 * handler by a number: a call after the native handler is gone is dropped there.
 */
public final class NativeInvocationHandler implements InvocationHandler {
    private static final Object[] NO_ARGUMENTS = new Object[0];

    private final long handlerId;

    private NativeInvocationHandler(long handlerId) {
        this.handlerId = handlerId;
    }

    /** A proxy implementing {@code iface} whose calls reach native handler {@code handlerId}. */
    public static Object newProxy(Class<?> iface, long handlerId) {
        return Proxy.newProxyInstance(
                iface.getClassLoader(), new Class<?>[] {iface}, new NativeInvocationHandler(handlerId));
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        if (method.getDeclaringClass() == Object.class) return objectMethod(proxy, method, args);
        nativeInvoke(handlerId, method.getName(), args == null ? NO_ARGUMENTS : args);
        return defaultResult(method.getReturnType());
    }

    // equals, hashCode and toString are answered here: collections and logs call them.
    private Object objectMethod(Object proxy, Method method, Object[] args) {
        switch (method.getName()) {
            case "equals":
                return args != null && args.length == 1 && proxy == args[0];
            case "hashCode":
                return System.identityHashCode(proxy);
            default:
                return "NativeProxy#" + handlerId;
        }
    }

    // Interface methods answering a primitive must not receive null.
    private static Object defaultResult(Class<?> type) {
        if (!type.isPrimitive() || type == void.class) return null;
        if (type == boolean.class) return false;
        if (type == char.class) return '\0';
        if (type == byte.class) return (byte) 0;
        if (type == short.class) return (short) 0;
        if (type == int.class) return 0;
        if (type == long.class) return 0L;
        if (type == float.class) return 0f;
        return 0d;
    }

    private static native void nativeInvoke(long handlerId, String method, Object[] args);
}
