#include <YRT/YRT.h>

#include <cstdio>

int main(int argc, char** argv) {
    YRT::RegisterTypes(nullptr);
    int result = 0;
    {
        YRT::XModel model;
        if (argc > 1) result = model.Load(argv[1], true);
        YRT::XNodeList nodes;
        model.List(nodes, YRT::XFn::Type(0), false);
        std::printf("%zu nodes\n", nodes.size());
    }
    YRT::UnregisterTypes();
    return result;
}
