// The entry of the main page.
import { createClient } from './client.js';
import { startApp } from './app.js';

startApp(document.getElementById('root'), createClient());
