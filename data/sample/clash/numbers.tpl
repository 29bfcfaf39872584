Clash $CLANUM$ $$
