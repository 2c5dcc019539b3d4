package android.content;

import com.lockroom.testing.CallLog;
import com.lockroom.testing.NetworkRemote;

/** Test double of the phone's context: its system services by name. */
public class Context {
    public static final String CONNECTIVITY_SERVICE = "connectivity";

    public Object getSystemService(String name) {
        CallLog.record("getSystemService", name);
        return CONNECTIVITY_SERVICE.equals(name) ? NetworkRemote.manager() : null;
    }
}
