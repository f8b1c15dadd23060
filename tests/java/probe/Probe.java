package probe;

// Static methods the bridge tests call through a real JVM.
public class Probe {
    public static int calls = 0;

    public static boolean isOdd(int value) { calls++; return value % 2 != 0; }
    public static int twice(int value) { calls++; return value * 2; }
    public static double half(double value) { calls++; return value / 2; }
    public static float third(float value) { calls++; return value / 3; }
    public static String echo(String text) { calls++; return text; }
    public static int length(String text) { calls++; return text.length(); }
    public static String[] words(String text) { calls++; return text.isEmpty() ? new String[0] : text.split(" "); }
    public static String join(String[] parts, String separator) { calls++; return String.join(separator, parts); }
    public static void touch() { calls++; }
    public static void explode(String text) { throw new IllegalStateException(text); }
    public static int callCount() { return calls; }
}
