#include "Support/HostTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using MelLanguage = HostTest;

std::string RepeatedText(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST_F(MelLanguage, ScriptsPrintWhatTheyCompute) {
    const struct {
        const char* script;
        const char* printed;
    } cases[] = {
        {"print (1 + 2 * 3 - -4 % 3)", "8"},
        {"print (10 - 4 - 3); print (7 / 2); print (7 / 2.0)", "333.5"},
        {"print (2147483647 + 1); print (\" \" + 1.5e-3 + .5)", "-2147483648 0.00150.5"},
        {"print (1 < 2 == 1 && !0); print (0 && 1 / 0); print (1 || 1 / 0); print (0 ? 1 : 2)", "1012"},
        {"int $i = 2.9; float $f = \"1.5x\"; string $s = 4; print ($i + $f + $s); print ((int) -2.5)",
         "3.54-2"},
        {"print (int(2.9) + float(\"0.5\") + string(1 + 2))", "2.53"},
        {"$i = 1; print ($i++); print (++$i); $i *= 2; $i -= 0.5; print $i", "135"},
        {R"(print "a\"b\\c\td;\n" /* ; */ ; // print 1;)", "a\"b\\c\td;\n"},
        {"string $a[]; $a[2] = 7; print (size($a) + $a[0] + $a[2] + $a[9]); clear $a; print `size $a`",
         "370"},
        {"int $a[] = {1, 2}; int $b[] = $a; $b[0] = 5; print $a", "1\n2\n"},
        {"proc fill(int $a[], int $n) { $a = {8, 9}; $n = 1; } int $a[], $n; fill $a $n; print ($a[1] + $n)",
         "9"},
        {"print (fact(5)); proc int fact(int $n) { return $n < 2 ? 1 : $n * fact($n - 1); }", "120"},
        {"proc string tag(string $a, string $b) { return $a + $b; } print `tag (\"x\" + 1) |a|b.w[0]`",
         "x1|a|b.w[0]"},
        {"for ($i = 0; ; ++$i) { if ($i == 1) continue; else if ($i > 3) break; else print $i; }", "023"},
        {"for ($x in {1, 2.5}) print $x; $n = 0; while ($n < 2) $n++; do print $n; while (0);", "12.52"},
        {"int $x = 1; { int $x = 2; print $x; } print $x; print (abs(-3) + abs(-0.5))", "213.5"},
        {"print (catchQuiet(`nothing`)); print (catch(1)); print (eval(\"1 + 1\"))", "102"},
    };
    for (const auto& [script, printed] : cases) {
        host::ResetHost();
        shown = {};
        EXPECT_EQ(MelError(script), "") << script;
        EXPECT_EQ(shown.printed, printed) << script;
    }
}

TEST_F(MelLanguage, GlobalsAndProceduresOutliveTheirScript) {
    const std::string declarations =
        "global string $names[];\nglobal proc int find(string $name) {\n global string $names[];\n"
        " for($i=0;$i<size($names);++$i) { if($names[$i]==$name) { return $i + 1; } }\n return 0;\n}\n";
    Mel(declarations);
    Mel("$names[size($names)] = \"a\"; $names[size($names)] = \"b\";");
    Mel(declarations);
    EXPECT_EQ(MelInt("find b"), 2);
    EXPECT_EQ(MelInt("find(\"c\")"), 0);
    EXPECT_THAT(MelError("proc peek() { print $names; } peek"), HasSubstr("undeclared"));
}

TEST_F(MelLanguage, ErrorsNameTheirLine) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"\n/*\n*/ nothing 1;", "line 3: Cannot find procedure \"nothing\"."},
        {"proc f() {\n error \"mine\";\n}\nf;", "line 2: mine"},
        {"if (1) {\n$a = (1 + ;", "line 2: Syntax error: expected a value, found \";\"."},
        {"{ print 1 }", "line 1: Syntax error: expected an argument or \";\", found \"}\"."},
        {"print \"open\n\"", "line 1: Unterminated string."},
        {"print $none", "line 1: \"$none\" is an undeclared variable."},
        {"int $v; string $v;", "line 1: Invalid redeclaration of variable \"$v\" as a different type."},
        {"int $n = {1};", "line 1: Cannot convert data of type int[] to type int."},
        {"1 % 0", "line 1: Division by zero."},
        {"$w[-1] = 0", "line 1: Invalid array index -1."},
        {"$w[2000000000] = 0", "line 1: Invalid array index 2000000000."},
        {"proc int g() {} g", "line 1: Procedure g ended without a return value."},
        {"proc h() {} h 1", "line 1: Wrong number of arguments on call to h."},
        {"break;", "line 1: \"break\" and \"continue\" need a loop around them."},
    };
    for (const auto& [script, error] : cases) EXPECT_EQ(MelError(script), error) << script;
}

TEST_F(MelLanguage, AnErrorInAProcedureOfASourcedFileNamesThatFileAndLine) {
    const std::string library = folder.Write("rig.mel",
                                             "global proc rig(string $name) {\n"
                                             "    print \"making \";\n"
                                             "    select $name;\n"
                                             "}\n");
    const std::string caller =
        folder.Write("caller.mel", "source " + Quoted(library) + ";\n\nrig \"arm\";\n");
    const std::string expected = library + " line 3: select: No object matches name: arm";
    try {
        host::mel::RunFile(caller);
        ADD_FAILURE() << "the script ran";
    } catch (const host::mel::Error& error) {
        EXPECT_EQ(error.Describe(), expected);
    }
    EXPECT_EQ(MelError("rig \"leg\""), library + " line 3: select: No object matches name: leg");
    Mel("\ncatch(rig(\"hand\"))");
    EXPECT_THAT(shown.errors, ElementsAre(library + " line 3: select: No object matches name: hand"));
    EXPECT_EQ(MelError("\nselect nobody"), "line 2: select: No object matches name: nobody");
    EXPECT_EQ(MelError("source " + Quoted(folder.Write("broken.mel", "\nprint (;"))),
              "line 1: source: " + folder.Path("broken.mel") +
                  " line 2: Syntax error: expected a value, found \";\".");
}

TEST_F(MelLanguage, CatchShowsTheErrorAndASyntaxErrorRunsNothing) {
    Mel("\nif (catch(error(\"oops\"))) print \"caught\";");
    EXPECT_NE(MelError("print \"ran\"; )"), "");
    EXPECT_EQ(shown.printed, "caught");
    EXPECT_THAT(shown.errors, ElementsAre("line 2: oops"));
}

TEST_F(MelLanguage, DeepTextIsRefusedAndLongTextIsNot) {
    constexpr int kCount = 100'000;
    for (const char* opener :
         {"(", "{", "- ", "!", "if (1) ", "$a = ", "$a[", "(int)", "catch ", "1 ? ", "do "}) {
        EXPECT_THAT(MelError(RepeatedText(opener, kCount)), HasSubstr("nested too deeply")) << opener;
    }
    EXPECT_THAT(MelError("proc f() { f; } f"), HasSubstr("nested too deeply"));
    EXPECT_THAT(MelError("$s = \"eval $s\"; eval $s"), HasSubstr("nested too deeply"));
    EXPECT_EQ(MelInt("0" + RepeatedText("+1", kCount)), kCount);
    EXPECT_EQ(MelInt(RepeatedText("if (0) 1; else ", kCount) + "2;"), 2);
}

TEST_F(MelLanguage, NoTruncationOfAScriptGetsPastTheErrorHandling) {
    const std::string script =
        "global proc float[] f(int $a[], string $s) { for ($x in $a) if ($x >= 1e+0) return {$x, .5}; return "
        "$a; }"
        " /* c */ float $r[2] = f({1}, \"\\\"\"); $r[0] += `size $r`; catchQuiet(`ls -type (\"x\" + "
        "$r[1])`); print $r[0];";
    for (size_t length = 0; length < script.size(); ++length) {
        EXPECT_NO_THROW(MelError(script.substr(0, length))) << length;
        host::mel::ResetInterpreter();
    }
    shown = {};
    Mel(script);
    EXPECT_EQ(shown.printed, "3");
}

}  // namespace
